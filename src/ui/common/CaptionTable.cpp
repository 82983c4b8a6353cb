/*
 * Gives each listed control the text its getter returns now, in list order.
 */
#include "CaptionTable.h"

#include "ControlTranslation.h"

#include <QString>

void ApplyCaptions(std::initializer_list<Caption> captions)
{
    for (const Caption& caption : captions)
        SetControlText(caption.Control, caption.Text());
}
