# cmake -DWWW=DIR -DWORKER=service-worker.js -P StampBuild.cmake
# Gives a built page its version: a digest of every file it loads (with earlier stamps taken
# out, so stamping again gives the same version), written into the page's and the manifest's
# references to those files (NAME?v=VERSION) and into the service worker DIR/sw.js, which
# caches exactly that set.
cmake_minimum_required(VERSION 3.20)
set(names index.js index.wasm index.data page.js access.js page.css manifest.webmanifest
  icon-192.png icon-512.png icon-maskable-512.png)
set(stamped index.html manifest.webmanifest)

set(present)
foreach(name IN LISTS names)
  if(EXISTS ${WWW}/${name})
    list(APPEND present ${name})
  endif()
endforeach()

# The stamped files' text without stamps, then the digest of all files together.
set(digests)
foreach(name IN LISTS stamped)
  file(READ ${WWW}/${name} text)
  string(REGEX REPLACE "\\?v=[0-9a-f]+\"" "\"" text "${text}")
  string(REGEX REPLACE "name=\"morris-build\" content=\"[^\"]*\"" "name=\"morris-build\" content=\"\"" text "${text}")
  set(unstamped_${name} "${text}")
  string(SHA256 digest "${text}")
  list(APPEND digests ${digest})
endforeach()
foreach(name IN LISTS present)
  if(NOT name IN_LIST stamped)
    file(SHA256 ${WWW}/${name} digest)
    list(APPEND digests ${digest})
  endif()
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 version)

foreach(name IN LISTS stamped)
  set(text "${unstamped_${name}}")
  foreach(file IN LISTS present)
    string(REPLACE "\"${file}\"" "\"${file}?v=${version}\"" text "${text}")
  endforeach()
  string(REPLACE "name=\"morris-build\" content=\"\"" "name=\"morris-build\" content=\"${version}\"" text "${text}")
  file(WRITE ${WWW}/${name} "${text}")
endforeach()

list(TRANSFORM present PREPEND "\"")
list(TRANSFORM present APPEND "\"")
list(JOIN present ", " files)
file(READ ${WORKER} worker)
string(REPLACE "@BUILD@" "${version}" worker "${worker}")
string(REPLACE "@FILES@" "[${files}]" worker "${worker}")
file(WRITE ${WWW}/sw.js "${worker}")
file(WRITE ${WWW}/version "${version}\n")
