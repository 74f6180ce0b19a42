# Makes the blank archive from the schema, and puts a copy into the program's folder unless the file there holds
# work: one that differs from the blank made last time is somebody's archive, and stays as it is.
# Takes SQLITE3_SHELL, SCHEMA, BLANK (the build's own blank) and SHIPPED (the one in the program's folder).

file(REMOVE ${BLANK}.new)
execute_process(COMMAND ${SQLITE3_SHELL} -bail ${BLANK}.new INPUT_FILE ${SCHEMA} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${SCHEMA} did not make an archive")
endif()

set(replaceable TRUE)
if(EXISTS ${SHIPPED})
    set(replaceable FALSE)
    if(EXISTS ${BLANK})
        file(SHA256 ${SHIPPED} shipped)
        file(SHA256 ${BLANK} made)
        if(shipped STREQUAL made)
            set(replaceable TRUE)
        endif()
    endif()
endif()

file(RENAME ${BLANK}.new ${BLANK})
if(replaceable)
    file(COPY_FILE ${BLANK} ${SHIPPED}.new)
    file(RENAME ${SHIPPED}.new ${SHIPPED})
else()
    message(STATUS "${SHIPPED} is not the blank archive made last, and stays as it is; the new one is ${BLANK}")
endif()
