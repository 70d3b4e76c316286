kwendel_bench(samenvatting LIBS kw_windows_ui)
