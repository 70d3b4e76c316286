kwendel_bench(stamboomzoeker LIBS kw_maintenance MAIN KERN)
