kwendel_bench(log LIBS kw_dates kw_foundation)
