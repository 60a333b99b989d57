# Shared by the fault tests: a scripted session of many saves, and the checks of a
# data directory. Sourced, not run.

# The way to an exam: four intervals switched on and saved, level 5 chosen (both save).
sesion_preparar() {
  echo "tap */Ir-Personalizar"
  for cell in 6 9 12 18; do
    echo "tap */Grid-Intervalos/$cell/#0"
  done
  echo "tap */Button-Guardar"
  echo "tap */Grid-Niveles/#4"
}

# Writes to stdout a session that prepares an exam and then runs $1 exams, each
# answered and checked (every check saves the record). Answers vary with the exam.
sesion_examenes() {
  local n=$1 k
  sesion_preparar
  for ((k = 0; k < n; k++)); do
    echo "tap */Button-Escuchar"
    echo "tap */Button-Responder"
    echo "tap */Grid-Respuestas/#$((6 + 6 * (k % 3)))/#0"
    echo "tap */Grid-Preguntas/#$((k % 5))"
    echo "tap */Grid-Respuestas/#18/#0"
    echo "tap */Grid-Preguntas/#$(((k + 2) % 5))"
    echo "tap */Button-Comprobar"
    echo "dump */Texto-Bien"
    echo "dump */Texto-Mal"
    echo "tap */Button-NuevoExamen"
  done
}

# Names in the data directory that a save leaves only while it runs.
temporales() {
  find "$1" -maxdepth 1 -name 'cantrelo.bin.tmp*' -printf '%f\n'
}

now_ms() {
  echo $(($(date +%s%N) / 1000000))
}

# Adds up the numbers that the session's "dump NAME" steps printed: sumar NAME FILE.
sumar() {
  awk -v name="$1" '$1 == name { gsub(/"/, "", $2); total += $2 } END { print total + 0 }' "$2"
}
