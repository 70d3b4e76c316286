kwendel_bench(matches LIBS kw_online MAIN KERN)
