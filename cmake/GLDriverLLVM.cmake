# Under the leak checker, a program that draws loads the GL driver's LLVM at start. Loaded later,
# with the driver, its thread-local block is a heap block, and where that block starts 16 bytes
# into a page the checker takes the allocator's header before it for glibc's, reads a bogus range
# from it and crashes scanning it at the exit ("Tracer caught signal 11"), so the leak check of a
# run that passed is lost. Loaded at start, the block is part of each thread's static TLS, which
# the checker reads right.

# The LLVM library Mesa's software rasteriser needs (libLLVM-15.so.1 on Debian 12), or "".
function(find_gl_driver_llvm out)
  set(${out} "" PARENT_SCOPE)
  file(GLOB drivers /usr/lib/*/dri/swrast_dri.so /usr/lib/*/libgallium*.so /usr/lib64/dri/swrast_dri.so)
  foreach(driver IN LISTS drivers)
    execute_process(COMMAND readelf -d ${driver} OUTPUT_VARIABLE dynamic ERROR_QUIET)
    string(REGEX MATCH "\\[(libLLVM[^]]*)\\]" needed "${dynamic}")
    if(needed)
      find_library(GL_DRIVER_LLVM NAMES ${CMAKE_MATCH_1})
      if(GL_DRIVER_LLVM)
        set(${out} ${GL_DRIVER_LLVM} PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()
endfunction()

# Whether this build runs under the address sanitizer (and its leak checker).
set(CAKESHOP_ADDRESS_SANITIZER OFF)
if(CMAKE_CXX_FLAGS MATCHES "sanitize=[a-z,]*address")
  set(CAKESHOP_ADDRESS_SANITIZER ON)
  find_gl_driver_llvm(CAKESHOP_GL_DRIVER_LLVM)
endif()

# Links the driver's LLVM into the target (PRIVATE, or INTERFACE for an interface library) under
# the sanitizer; nothing otherwise.
function(load_gl_driver_llvm_at_start target scope)
  if(CAKESHOP_ADDRESS_SANITIZER AND CAKESHOP_GL_DRIVER_LLVM)
    target_link_libraries(${target} ${scope} "-Wl,--push-state,--no-as-needed" ${CAKESHOP_GL_DRIVER_LLVM}
                          "-Wl,--pop-state")
  endif()
endfunction()
