kwendel_bench(koppelen LIBS kw_windows)
