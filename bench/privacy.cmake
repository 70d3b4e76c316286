kwendel_bench(privacy LIBS kw_database)
