kwendel_bench(threads LIBS kw_platform MAIN KERN)
