kwendel_bench(container LIBS kw_database)
