kwendel_bench(opschonen LIBS kw_maintenance)
