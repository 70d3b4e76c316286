kwendel_bench(tekstonderhoud LIBS kw_windows)
