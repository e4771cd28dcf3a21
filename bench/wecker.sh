# Wake-ups of a running process, for the benchmarks (sourced).
#
#   w0=$(wecker "$pid"); sleep 20; w1=$(wecker "$pid")
#   zwischen "$w0" "$w1"    # wake-ups in the 20 s

# Context switches per thread ("tid count" lines): each is a sleep and a
# wake-up.
wecker() {
  local f
  for f in /proc/"$1"/task/*/status; do
    awk -v t="$(basename "$(dirname "$f")")" '/ctxt_switches/ {s += $2} END {print t, s}' "$f" 2>/dev/null || true
  done
}
# Wake-ups between two readings: summed per thread, so a thread that ends in
# between (Qt's pool threads expire after 30 idle seconds) does not take its
# whole past count off the sum; a new thread counts from zero.
zwischen() { awk 'NR == FNR {a[$1] = $2; next} {d += $2 - ($1 in a ? a[$1] : 0)} END {print d + 0}' <(echo "$1") <(echo "$2"); }
