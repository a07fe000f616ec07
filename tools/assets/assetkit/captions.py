"""The default caption of a class, made from its symbol: the run-together words split, the numeric suffix
and the words that say nothing to a player dropped ("objectfloorkey_1003" is "floor key",
"circledoorspace_921" "circle door space"). A source overrides it with caption= where it reads badly.
"""
import re

# Words that the symbols run together, for splitting them. A run of letters that no word covers stays
# as it is ("tql"), so a misspelt name keeps its misspelling and its source gives a caption of its own.
WORDS = set("""
all and ani antenna app apple apples area arrow axe baby back background backpack ball bar barrel bats bed bit
bits board bone book box boy branch brick broken broom brow bug bugs bush butt button buttons cabinet car castle
cauldron cave caveman celebration change chimney choice circle clock coat coconut color completion copy crate
cross crown ding dracula dino direction done door downstairs dragon dress dressup dude eagle eat eaves egg extinguisher
face fall file fire fireman flash floor fly fork game garage garlic girl go grandma grass ground hand handle hanger hat head helmet
here hideout hill hint hit hitarea hole holder icon in indicator intro inventory iron jump jungle kettle key
keyhole large layer leaf leaves lever lid lizard lock log logo long look machete master menu mini monkey more move music
mute nail next niche no nook nose object objects off old open out pages palm panel pendulum pig pickup pin place plain
plants play please pony princess puzzle quality question quit rate reptile report reset return rhino robot rock
roll roman roof room root rope round sad safe sand scene screen sewer shake shell shoot show side small space spacebar
spot square stage stand standup star stars statue stick stone symbol tab teapot teddy this tile tiny title to
toddler tool torch tree triangle truck tutorial tyre up upstairs url walkthrough wall wane wave well what wheel
window wind witch world yes
""".split())

# Words that say what a class is to the code, not to a player.
DROPPED = {"object", "objects", "button", "buttons", "copy", "all", "pickup", "scene"}

_SUFFIX = re.compile(r"(_s?\d+)+$")


def _segment(run):
    """Splits a run of lower-case letters into words: as few words as cover it, letters no word covers
    kept together."""
    n = len(run)
    best = [(0, [])] + [None] * n  # (cost, tokens) for run[:i]
    for i in range(1, n + 1):
        for j in range(max(0, i - 16), i):
            if best[j] is None:
                continue
            piece = run[j:i]
            if piece in WORDS:
                cand = (best[j][0] + 1, best[j][1] + [(piece, True)])
            elif i - j == 1:
                cand = (best[j][0] + 3, best[j][1] + [(piece, False)])
            else:
                continue
            if best[i] is None or cand[0] < best[i][0]:
                best[i] = cand
    words, unknown = [], ""
    for piece, known in best[n][1]:
        if known:
            if unknown:
                words.append(unknown)
                unknown = ""
            words.append(piece)
        else:
            unknown += piece
    if unknown:
        words.append(unknown)
    return words


def default_caption(symbol):
    """The caption a class gets from its symbol; "" where nothing is left of it."""
    name = _SUFFIX.sub("", symbol)
    words = []
    for run in re.findall(r"[a-z]+", name.lower()):
        words += _segment(run)
    kept = [w for w in words if w not in DROPPED and len(w) > 1]
    return " ".join(kept)
