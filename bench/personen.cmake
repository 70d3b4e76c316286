kwendel_bench(personen LIBS kw_database)
