kwendel_bench(conversie LIBS kw_database MAIN KERN)
