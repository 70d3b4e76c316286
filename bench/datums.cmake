kwendel_bench(datums LIBS kw_dates)
