# What the levels' driver tests share, sourced by each (kept out of tests/play/*.sh, which are
# run as tests themselves): the way into a level, the pop-up's figures and the page after Next.
fail() { echo "FAIL: $*"; exit 1; }

# Driver lines: from the preloader through Play and the tutorial page into the level; and,
# once the bot is done, the pop-up's figures, Next, and the state after it.
INTO_LEVEL=$'load\nclick BtnPlay\ntick 30\nclick btnStart\ntick 5'
POP_UP=$'until levelUp middle 100\nshow levelUp.scoreBox.levelScore\nshow levelUp.scoreBox.happyScore\nshow levelUp.scoreBox.mySmiley'
NEXT=$'click levelUp.scoreBox.btnNext\ntick 5\nstate'

# check_pop_up OUT WHAT SCORE BONUS: the pop-up shows the score, the bonus and the happiest smiley.
check_pop_up() {
  grep -q "^levelUp.scoreBox.levelScore .* text=$3\$" <<<"$1" || fail "$2: level score: $1"
  grep -q "^levelUp.scoreBox.happyScore .* text=$4\$" <<<"$1" || fail "$2: bonus: $1"
  grep -q '^levelUp.scoreBox.mySmiley frame=1 ' <<<"$1" || fail "$2: rating: $1"
}

# check_next_page OUT WHAT LEVEL: after Next, the tutorial page of that level with its music.
check_next_page() {
  local state
  state=$(tail -1 <<<"$1")
  [[ $state == *'"screen":"tutorial"'* && $state == *"\"currentLevel\":$3"* && $state == *"\"music\":$3,"* ]] ||
    fail "$2: after Next: $state"
}
