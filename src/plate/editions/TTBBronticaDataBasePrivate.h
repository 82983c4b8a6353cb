#pragma once

#include "TBronticaData.h"

#include <memory>

class TBRBlockPanelList;

// The base of the TB assay editions: the standard concentrations of a 4- or
// 8-point curve, the shape rule of a block the user draws (one column of four
// wells, starting on row 1 or 5), the not-sampled rule of pasted text and the
// default plate layout of four-well subjects.
class TTBBronticaDataBasePrivate : public TBronticaData
{
public:
    // Standard concentrations in IU/mL, highest first.
    static const TStdConcData& FourStandardConcentrations();
    static const TStdConcData& EightStandardConcentrations();

    // The two lowest standards show "N/A" instead of a CV.
    bool ShowsLowStandardCV(int i, int count, double mean) override;
    // "N/S" for a blank text, "N/S" or "N\S" (any case, blanks around);
    // otherwise the text as received.
    QString FormatCellText(const QString& text) override;
    // Standards in the top halves of columns 6 and 7, every other half
    // column a subject of four wells (N, TB1, TB2, M), numbered column by
    // column; 22 subjects (20 with eight standards) on a full plate. Nothing
    // is laid (Columns 0) unless the grid is 8 rows by at least 7 columns.
    void BuildDefaultLayout(TBlockLayout& layout, QStringList& columnCaptions) override;
    // Switches between 4 and 8 standards: curve type, standards per block,
    // concentrations and the standard tiles.
    void SetEightStandards(bool eightStandards) override;
    // A first subject block and at least two standard blocks.
    bool ReadyToCalculate() override;
    TStdConcData& GetStandardConcentrations() override;
    QString QcFailedText() override;
    // One column wide, four rows high, starting on row 1 or 5; otherwise an
    // error message is shown and the flags stay False.
    bool ValidateBlockSelection(KTCellBlockBase& block, bool& subjectAllowed, bool& standardAllowed) override;

    virtual void LoadStandardConcentrations4();
    virtual void LoadStandardConcentrations8();
    // value >= 1.2.
    virtual bool IsValueAtLeastLimit(double value);
    virtual bool QueryTrue();
    // The three lowest standards.
    virtual bool IsLowStandard3(int i, int count);

protected:
    TTBBronticaDataBasePrivate();

    // The concentrations of the current curve type loaded again.
    void ReloadConcentrations();

    // Blocks of the default layouts, named and numbered with the block
    // counters (which they advance). A standard: one well per tile of the
    // current standard list, from row 1 of the column down.
    static std::unique_ptr<KTCellBlockBase> MakeLayoutStandard(int column);
    // A subject of the criteria type of the tile list with one well per
    // tile, tied to it in order: the first well at first, each next one
    // columnStep columns and rowStep rows on. Its fixed id is the subject
    // counter.
    static std::unique_ptr<KTCellBlockBase> MakeLayoutSubject(const KTCellBlockElm& first, int columnStep,
                                                              int rowStep, const TBRBlockPanelList& tiles);

    TStdConcData m_concentrations;
};
