kwendel_bench(reparatie LIBS kw_maintenance MAIN KERN)
