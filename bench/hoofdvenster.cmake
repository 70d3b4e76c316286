kwendel_bench(hoofdvenster LIBS kw_mainwindow)
