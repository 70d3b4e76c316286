kwendel_bench(matchopslag LIBS kw_online MAIN KERN)
