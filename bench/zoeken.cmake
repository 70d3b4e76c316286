kwendel_bench(zoeken LIBS kw_mainwindow)
