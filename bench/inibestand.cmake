kwendel_bench(inibestand LIBS kw_platform)
