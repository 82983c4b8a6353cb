#pragma once

struct RtfText;
class QTextDocument;

// Puts what the RTF reader got into a rich-text document, in place of what it
// held: one block per paragraph, bold and italic where the RTF had them, a
// line break inside a paragraph as a line break within its block.
void FillRtfDocument(QTextDocument* document, const RtfText& text);
