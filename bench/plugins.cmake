kwendel_bench(plugins LIBS kw_plugins MAIN KERN)
