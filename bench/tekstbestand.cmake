kwendel_bench(tekstbestand LIBS kw_foundation)
