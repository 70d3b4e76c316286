kwendel_bench(selectie LIBS kw_selection)
