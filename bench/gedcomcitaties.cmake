kwendel_bench(gedcomcitaties LIBS kw_gedcom MAIN KERN)
