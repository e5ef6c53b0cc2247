#!/usr/bin/env bash
# Checks the layering without a build: every file of a library folder includes only headers of the folders
# whose libraries that folder links (read from the folders' CMakeLists.txt, transitively), outside
# libraries' headers only where the folder links them itself, and platform/ nothing but platform/.
# Prints each include that breaks this and exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A folder_of  # target -> folder that defines it
declare -A deps_of    # target -> the targets it links, as written
declare -A targets_in # folder -> its targets
folders=()

# The calls of one CMakeLists.txt that define targets or link them, one a line: "function arg ...".
cmake_calls() {
  sed 's/#.*//' "$1" | tr '\n' ' ' |
    grep -oE '(tonepath_folder_library|tonepath_library|add_executable|add_library|target_link_libraries) *\([^)]*\)' |
    sed -E 's/ *\(/ /; s/\)$//; s/ +/ /g' || true
}

# The folders of the shipped code and tools; tests and benchmarks may reach into any of them.
for cmakelists in */CMakeLists.txt */*/CMakeLists.txt; do
  case $cmakelists in tests/* | bench/* | build/*) continue ;; esac
  folder=${cmakelists%/CMakeLists.txt}
  while read -r function name args; do
    case $function in
      tonepath_folder_library | tonepath_library) target=tonepath_$name ;;
      *) target=$name ;;
    esac
    if [ "$function" != target_link_libraries ]; then
      folder_of[$target]=$folder
      targets_in[$folder]+=" $target"
    fi
    skipping=no
    for word in $args; do
      case $word in
        SOURCES) skipping=yes ;;
        DEPS | PRIVATE_DEPS | PUBLIC | PRIVATE | INTERFACE) skipping=no ;;
        *\$* | tonepath_warnings) ;;
        *) if [ "$function" != add_executable ] && [ "$function" != add_library ] && [ $skipping = no ]; then
             deps_of[$target]+=" $word"
           fi ;;
      esac
    done
  done < <(cmake_calls "$cmakelists")
  if [ -n "${targets_in[$folder]:-}" ]; then folders+=("$folder"); fi
done

# Every target a target links, directly or through others.
closure() {
  local -A seen=()
  local queue=("$@") target dep
  while [ ${#queue[@]} -gt 0 ]; do
    target=${queue[0]}
    queue=("${queue[@]:1}")
    for dep in ${deps_of[$target]:-}; do
      if [ -n "${seen[$dep]:-}" ]; then continue; fi
      seen[$dep]=1
      queue+=("$dep")
    done
  done
  echo "${!seen[@]}"
}

# Sets owner to the folder holding a path of the tree: the longest library folder it lies in.
set_owner() {
  local candidate
  owner=""
  for candidate in "${folders[@]}"; do
    if [[ $1 == "$candidate"/* && ${#candidate} -gt ${#owner} ]]; then owner=$candidate; fi
  done
}

# Sets library to the outside library an include belongs to, or to nothing for the C++ and system headers.
set_outside_library() {
  case $1 in
    SDL_ttf.h) library=PkgConfig::SDL2_TTF ;;
    SDL_image.h) library=PkgConfig::SDL2_IMAGE ;;
    SDL.h | SDL_*.h | SDL2/*) library=PkgConfig::SDL2 ;;
    nlohmann/*) library=nlohmann_json::nlohmann_json ;;
    pugixml.hpp) library=pugixml::pugixml ;;
    openssl/*) library=OpenSSL::Crypto ;;
    X11/*) library=X11::X11 ;;
    gtest/* | gmock/*) library=GTest::gtest ;;
    benchmark/*) library=benchmark::benchmark ;;
    *) library="" ;;
  esac
}

faults=0
fault() {
  echo "layering: $*" >&2
  faults=$((faults + 1))
}

files=0
for folder in "${folders[@]}"; do
  declare -A may_include=([$folder]=1)
  declare -A links_directly=()
  for target in ${targets_in[$folder]}; do
    for dep in ${deps_of[$target]:-}; do links_directly[$dep]=1; done
  done
  for dep in $(closure ${targets_in[$folder]}); do
    if [ -n "${folder_of[$dep]:-}" ]; then may_include[${folder_of[$dep]}]=1; fi
  done
  for dep in "${!links_directly[@]}"; do
    if [[ $folder == platform/* && -n "${folder_of[$dep]:-}" && ${folder_of[$dep]} != platform/* ]]; then
      fault "$folder/CMakeLists.txt links $dep of ${folder_of[$dep]}: platform/ links only platform/"
    fi
  done
  allowed=$(printf "%s\n" "${!may_include[@]}" | { grep -vxF "$folder" || true; } | sort | paste -sd " ")

  sources=()
  while IFS= read -r file; do
    set_owner "$file"
    if [ "$owner" = "$folder" ]; then sources+=("$file"); fi
  done < <(find "$folder" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.in' \) | sort)
  files=$((files + ${#sources[@]}))
  [ ${#sources[@]} -gt 0 ] || continue

  while IFS=: read -r file line include; do
    header=${include:1:${#include}-2}
    if [ -f "$header" ]; then
      path=$header
    elif [ -f "${file%/*}/$header" ]; then
      path=$(realpath --relative-to=. "${file%/*}/$header")
    else
      set_outside_library "$header"
      if [ -n "$library" ] && [ -z "${links_directly[$library]:-}" ]; then
        fault "$file:$line includes $include of $library, which $folder does not link itself"
      fi
      continue
    fi
    set_owner "$path"
    if [ -z "$owner" ]; then
      fault "$file:$line includes $include, which is in no library"
    elif [[ $folder == platform/* && $owner != platform/* ]]; then
      fault "$file:$line includes $include: platform/ includes only platform/"
    elif [ -z "${may_include[$owner]:-}" ]; then
      fault "$file:$line includes $include of $owner, which $folder does not link (it links: ${allowed:-nothing of the tree})"
    fi
  done < <(grep -HnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' "${sources[@]}" |
           sed -E 's/^([^:]+):([0-9]+):.*include[[:space:]]*/\1:\2:/' || true)
done

if [ ${#folders[@]} -eq 0 ]; then
  fault "no CMakeLists.txt defines a library: the check no longer reads them"
fi
if [ $faults -gt 0 ]; then
  echo "layering: $faults fault(s)" >&2
  exit 1
fi
echo "layering: $files files of ${#folders[@]} folders include only what their folders link"
