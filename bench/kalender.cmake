kwendel_bench(kalender LIBS kw_windows)
