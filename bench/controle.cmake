kwendel_bench(controle LIBS kw_genealogy)
