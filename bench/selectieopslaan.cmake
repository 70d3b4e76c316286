kwendel_bench(selectieopslaan LIBS kw_database MAIN KERN)
