# The programs of the suite: the one list that decides which programs the
# tavemont binary holds, the suite's run names, the run-name links that the
# build and the install make, and what `tavemont --help` says of each.
#
#   tavemont_program(RUN_NAME CLASS "what it is")
#
# RUN_NAME is also the name of the program's library, made in a folder of
# the same name whose RUN_NAME.h declares the program class CLASS. --help
# lists the programs in this order.
tavemont_program(salutor salutor::Salutor "the start program: title, introduction, menu practice")
tavemont_program(waypick waypick::Waypick "the program menu")
tavemont_program(rillpick rillpick::Rillpick "the water-movement menu")
tavemont_program(pipelab pipelab::Pipelab "tutorial: hydrostatic forces, flow through pipes")
tavemont_program(tubelab tubelab::Tubelab "tutorial: hydrostatic forces, distensible tubes")
tavemont_program(sievelab sievelab::Sievelab "tutorial: osmotic forces, a membrane osmometer")
tavemont_program(valvelab valvelab::Valvelab "tutorial: how these forces interact, a U-tube with a valve")
tavemont_program(wholesim wholesim::Wholesim "simulation: the total nephron")
tavemont_program(tailsim tailsim::Tailsim "simulation: the distal nephron")
tavemont_program(earlysim earlysim::Earlysim "simulation: proximal tubular reabsorption")
tavemont_program(tuftsim tuftsim::Tuftsim "simulation: glomerular capillary dynamics")
tavemont_program(bufsim bufsim::Bufsim "simulation: acid-base balance, the buffers of blood")
