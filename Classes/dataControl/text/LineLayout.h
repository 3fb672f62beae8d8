#pragma once
// The one layout step the single-line labels share: a new entry goes at the right end of the
// line, gap design pixels after the last one, bottom-left anchored; the line grows to hold it and
// the entry takes the line's opacity. Main thread only; the line retains the entry as its child.

namespace engine {
class Node;
}

void appendAtLineEnd(engine::Node* line, engine::Node* entry, unsigned int gap);
