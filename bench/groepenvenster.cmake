kwendel_bench(groepenvenster LIBS kw_selection)
