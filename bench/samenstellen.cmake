kwendel_bench(samenstellen LIBS kw_selection)
