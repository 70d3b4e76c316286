kwendel_bench(openen LIBS kw_database MAIN KERN)
