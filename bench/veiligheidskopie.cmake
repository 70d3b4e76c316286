kwendel_bench(veiligheidskopie LIBS kw_maintenance MAIN KERN)
