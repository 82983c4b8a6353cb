#pragma once

#include "TColor.h"
#include "TStdDisplayRec.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>

// A tile: one tube kind of an assay edition (N, A, M, TB1, TB2 ...) or one
// standard (S1 to S4 or S1 to S8), as the format toolbar shows it. This is
// the tile's data; windows show it with widgets of their own.
class TBaseSelectBlockPanel
{
public:
    // The side of a tile in pixels.
    static constexpr int kSize = 33;

    virtual ~TBaseSelectBlockPanel() = default;
    TBaseSelectBlockPanel(const TBaseSelectBlockPanel&) = delete;
    TBaseSelectBlockPanel& operator=(const TBaseSelectBlockPanel&) = delete;

    // Builds a tile and runs its set-up (caption and colour from its table).
    template <class T, class... Args>
    static std::unique_ptr<T> Create(Args&&... args)
    {
        std::unique_ptr<T> tile(new T(std::forward<Args>(args)...));
        tile->Initialise();
        return tile;
    }

    // The colour of row Index - 1 of the tile's table.
    virtual TColor GetColour() const;
    // Row i of the tile's table.
    virtual TStdDisplayRec GetBlockForIndex(int i) const = 0;
    // The criteria type of the tile's list (8 for the standards).
    virtual int ListKind() const = 0;

    // 1-based: the table row plus one, and the id that wells keep.
    int Index() const { return m_index; }
    bool Down() const { return m_down; }
    bool IsStandard() const { return m_isStandard; }
    bool Enabled() const { return m_enabled; }
    QString Caption() const { return m_caption; }
    // The colour the tile is shown in.
    TColor Colour() const { return m_colour; }

    void SetDown(bool down) { m_down = down; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    void SetColour(TColor colour) { m_colour = colour; }

    // What the window that shows the tile does with a click on it.
    using ClickHandler = std::function<void(TBaseSelectBlockPanel&)>;
    // A click: the handler of the window that shows the tile first (none
    // when empty), then the tile toggles its pressed state. The tile keeps
    // no handler: a list made anew (the standards) would lose it.
    void Click(const ClickHandler& ownerClick = {});

protected:
    explicit TBaseSelectBlockPanel(int index) : m_index(index) {}
    // Second set-up step, run by Create once the tile is complete: takes the
    // colour and caption from the table.
    virtual void Initialise();

    bool m_isStandard = false;

private:
    int m_index = 0;
    bool m_down = false;
    bool m_enabled = true;
    QString m_caption;
    TColor m_colour = 0;
};

// The caption of the tile's table row.
QString GetPanelCaption(const TBaseSelectBlockPanel& tile);
