kwendel_bench(rapportvenster LIBS kw_reports_ui MAIN VENSTER)
