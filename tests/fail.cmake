# A test that fails with the reason WHY: what a table expects and the tree lacks.
message(FATAL_ERROR "${WHY}")
