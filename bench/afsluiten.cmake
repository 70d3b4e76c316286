kwendel_bench(afsluiten LIBS kw_mainwindow)
