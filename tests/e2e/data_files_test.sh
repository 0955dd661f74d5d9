# A working folder missing any one of the game's data files: that file's message, exit status 1.
source "$(dirname "$0")/lib.sh"

check_missing() {
  local file=$1 expected=$2
  local dir
  dir=$(make_workdir)
  rm "$dir/$file"
  (cd "$dir" && timeout 30 "$MAZE" -w 64x48) >"$WORK/out" 2>"$WORK/err"
  local status=$?
  if [ "$status" = "1" ] && grep -qF -- "$expected" "$WORK/out"; then
    pass "without $file: '$expected', status 1"
  else
    fail "without $file: status $status, last lines: $(tail -n 2 "$WORK/out")"
  fi
}

for model in cube.txt knot.txt mjolnir.obj sphere.txt goal_crystal.obj; do
  check_missing "models/$model" "Failed to open file \"models/$model\". Exiting..."
done
check_missing map2.txt 'Failed to open file "map2.txt". Exiting.'
check_missing stone_wall.bmp 'Error: "Couldn'"'"'t open stone_wall.bmp"'
check_missing stone_floor.bmp 'Error: "Couldn'"'"'t open stone_floor.bmp"'
check_missing textured-Vertex.glsl "Failed to read from vertex shader file textured-Vertex.glsl"
check_missing textured-Fragment.glsl "Failed to read from fragment shader file textured-Fragment.glsl"

# A folder given as the map cannot be read: it is a map that cannot be opened.
dir=$(make_workdir)
mkdir "$dir/somefolder"
(cd "$dir" && timeout 30 "$MAZE" -w 64x48 -m somefolder) >"$WORK/out" 2>"$WORK/err"
status=$?
if [ "$status" = "1" ] && [ "$(tail -n 1 "$WORK/out")" = 'Failed to open file "somefolder". Exiting.' ]; then
  pass "a folder as the map: 'Failed to open file \"somefolder\". Exiting.', status 1"
else
  fail "a folder as the map: status $status, last lines: $(tail -n 2 "$WORK/out")"
fi

# The images are loaded before the shaders are read: a missing image stops the game first.
dir=$(make_workdir)
rm "$dir/stone_wall.bmp" "$dir/stone_floor.bmp" "$dir/textured-Vertex.glsl"
(cd "$dir" && timeout 30 "$MAZE" -w 64x48) >"$WORK/out" 2>&1
last=$(tail -n 1 "$WORK/out")
if [[ "$last" == 'Error: "'*'"' ]] && ! grep -q "Vertex Shader" "$WORK/out"; then
  pass "a missing image is reported before the shaders are read"
else
  fail "with the wall image, floor image and vertex shader missing: $(tail -n 2 "$WORK/out")"
fi

finish
