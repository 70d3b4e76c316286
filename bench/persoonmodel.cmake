kwendel_bench(persoonmodel LIBS kw_genealogy)
