kwendel_bench(aanvullen LIBS kw_mainwindow)
