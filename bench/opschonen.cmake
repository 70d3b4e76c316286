kwendel_bench(opschonen LIBS kw_maintenance MAIN KERN)
