kwendel_bench(persoontoevoegen LIBS kw_database MAIN KERN)
