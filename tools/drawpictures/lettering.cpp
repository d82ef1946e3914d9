// Worn typewriter capitals for the PLAY and QUIT pictures: monoline strokes with slab serifs,
// drawn as a coverage mask, some letters broken into specks, edges softened into the black.

#include "tools/drawpictures/pictures.h"
#include "tools/drawpictures/writers.h"
#include "tools/rng.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPainterPathStroker>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// This width is used for every stroke. It is also the height of L's foot and T's bar and the inset
// of Q's ring.
constexpr double kStrokePx = 4.0;
constexpr double kSerifPx = 2.6;
// Full-strength ink. typewriterWord scales it toward black by the ink amount at each pixel.
const QColor kCrimson(128, 0, 25);

// A letter's outline, plus whether it is printed worn, as specks, or solid.
struct Letter {
    QPainterPath path;
    bool specked = false;
};

// Flat caps end a stroke exactly at its endpoints, so a stem drawn from top to base spans just
// that height and the slabs supply any overhang. Miter joins keep P's bowl corners square.
QPainterPath strokeOf(const QPainterPath &centreLine)
{
    QPainterPathStroker stroker;
    stroker.setWidth(kStrokePx);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(centreLine);
}

QPainterPath line(QPointF a, QPointF b)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    return path;
}

// Slab serif centred on x, lying on the given y (top edge when hanging, bottom edge otherwise).
QPainterPath slab(double x, double y, double halfWidth, bool below)
{
    // Top serifs pass true and hang below the top line. Base serifs pass false and sit on the
    // base: slab(x, 27, 5.5, false) covers y 24.4 to 27.
    QPainterPath path;
    path.addRect(QRectF(x - halfWidth, below ? y : y - kSerifPx, 2 * halfWidth, kSerifPx));
    return path;
}

// Horizontal positions are fixed pixel offsets from left. Only vertical positions such as P's
// bowl, A's bar and Y's fork follow the height h.
QPainterPath letterShape(char c, double left, double top, double base)
{
    const double h = base - top;
    const double s = kStrokePx / 2; // half stroke
    QPainterPath shape;
    // The parts overlap, for example a stem and its slab. Winding fill unites them, whereas
    // odd-even fill would punch holes where they overlap.
    shape.setFillRule(Qt::WindingFill);
    auto add = [&](const QPainterPath &part) { shape.addPath(part); };
    switch (c) {
    case 'P': {
        const double stem = left + 5;
        add(strokeOf(line({stem, top}, {stem, base})));
        QPainterPath bowl;
        // For PLAY, top is 5 and base is 27, so h is 22 and mid is 17.1. The bowl's centre line
        // then runs from y 7 down to y 15.1.
        const double mid = top + 0.55 * h;
        bowl.moveTo(stem, top + s);
        bowl.lineTo(left + 11, top + s);
        bowl.cubicTo(left + 19.5, top + s, left + 19.5, mid - s, left + 11, mid - s);
        bowl.lineTo(stem, mid - s);
        add(strokeOf(bowl));
        add(slab(stem - 1.5, top, 4.5, true));
        add(slab(stem, base, 5.5, false));
        break;
    }
    case 'L': {
        const double stem = left + 5;
        add(strokeOf(line({stem, top}, {stem, base})));
        add(slab(stem, top, 5, true));
        QPainterPath foot;
        foot.addRect(QRectF(stem - 5, base - kStrokePx, left + 18 - (stem - 5), kStrokePx));
        add(foot);
        QPainterPath spur;
        spur.addRect(QRectF(left + 18 - kSerifPx, base - 8, kSerifPx, 8));
        add(spur);
        break;
    }
    case 'A': {
        const double apex = left + 11.5;
        // The legs start half a pixel above top. The cap rectangle covers their join, reaching 4.5
        // px left and 2 px right of the apex.
        add(strokeOf(line({apex, top - 0.5}, {left + 4, base})));
        add(strokeOf(line({apex, top - 0.5}, {left + 19, base})));
        // The crossbar sits at two thirds of the height, which is y 19.5 in PLAY.
        add(strokeOf(line({left + 7, top + 0.66 * h}, {left + 16, top + 0.66 * h})));
        QPainterPath cap;
        cap.addRect(QRectF(apex - 4.5, top, 6.5, kSerifPx));
        add(cap);
        add(slab(left + 4, base, 4, false));
        add(slab(left + 19, base, 4, false));
        break;
    }
    case 'Y': {
        const double centre = left + 11.5, fork = top + 0.5 * h;
        add(strokeOf(line({left + 4, top}, {centre, fork})));
        add(strokeOf(line({left + 19, top}, {centre, fork})));
        add(strokeOf(line({centre, fork}, {centre, base})));
        add(slab(left + 4, top, 4, true));
        add(slab(left + 19, top, 4, true));
        add(slab(centre, base, 5.5, false));
        break;
    }
    case 'Q': {
        QPainterPath ring;
        // The ellipse is inset by half a stroke top and bottom, so the stroked ring's outer edge
        // meets top and base exactly. In QUIT the ellipse spans y 6 to 27 and the ring spans 4 to
        // 29.
        ring.addEllipse(QRectF(left + 3, top + s, 18, h - kStrokePx));
        add(strokeOf(ring));
        // The tail sweeps from inside the bowl to well below the line.
        QPainterPath tail;
        tail.moveTo(left + 11, base - 5);
        // The tail reaches base + 5, which is y 34 in QUIT; with half its stroke it ends at 36,
        // inside the 39 px picture.
        tail.cubicTo(left + 14, base, left + 17, base + 5, left + 23, base + 5);
        add(strokeOf(tail));
        break;
    }
    case 'U': {
        const double l = left + 5, r = left + 18, turn = base - 8;
        QPainterPath cup;
        cup.moveTo(l, top);
        cup.lineTo(l, turn);
        // With control points at base - 1.5, the curve bottoms out at base - 3.125. The stroke's
        // outer edge is then at base - 1.125, so the cup stays just above the line.
        cup.cubicTo(l, base - s + 0.5, r, base - s + 0.5, r, turn);
        cup.lineTo(r, top);
        add(strokeOf(cup));
        add(slab(l, top, 4.5, true));
        add(slab(r, top, 4.5, true));
        break;
    }
    case 'I': {
        const double stem = left + 6;
        add(strokeOf(line({stem, top}, {stem, base})));
        add(slab(stem, top, 5, true));
        add(slab(stem, base, 5, false));
        break;
    }
    case 'T': {
        const double centre = left + 11;
        QPainterPath bar;
        // A 20 px bar with 7 px spurs hanging from both ends.
        bar.addRect(QRectF(left + 1, top, 20, kStrokePx));
        add(bar);
        QPainterPath spurs;
        spurs.addRect(QRectF(left + 1, top, kSerifPx, 7));
        spurs.addRect(QRectF(left + 21 - kSerifPx, top, kSerifPx, 7));
        add(spurs);
        add(strokeOf(line({centre, top}, {centre, base})));
        add(slab(centre, base, 5, false));
        break;
    }
    default:
        fail(QStringLiteral("no typewriter letter '%1'").arg(QChar(c)));
    }
    return shape;
}

// Coverage of a set of paths, 0..1 per pixel.
std::vector<double> coverage(int width, int height, const std::vector<QPainterPath> &paths)
{
    // White antialiased paths are drawn on a black greyscale mask, and each byte is read back
    // divided by 255. Overlapping paths stay at 1, and an empty list yields all zeros.
    QImage mask(width, height, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (const QPainterPath &path : paths)
        p.drawPath(path);
    // The painter must finish before the scanlines are read.
    p.end();
    std::vector<double> out(std::size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[std::size_t(y * width + x)] = mask.constScanLine(y)[x] / 255.0;
    return out;
}

// Smooth noise in 0..1 with features about `cell` px across.
std::vector<double> valueNoise(int width, int height, double cell, std::uint64_t seed)
{
    Rng rng(seed);
    // The two extra grid cells keep ix + 1 and iy + 1 in range. For a width of 99 and a cell of
    // 1.6, gw is 63; at x = 98, ix is 61, so ix + 1 is 62, the last column.
    const int gw = int(width / cell) + 2, gh = int(height / cell) + 2;
    std::vector<double> grid(std::size_t(gw * gh));
    for (double &v : grid)
        v = rng.uniform();
    std::vector<double> out(std::size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double gx = x / cell, gy = y / cell;
            const int ix = int(gx), iy = int(gy);
            double fx = gx - ix, fy = gy - iy;
            // The smoothstep weight 3f² - 2f³ removes creases at the grid lines. Each output is a
            // weighted mix of four grid values, so it stays within their range.
            fx = fx * fx * (3 - 2 * fx);
            fy = fy * fy * (3 - 2 * fy);
            auto g = [&](int i, int j) { return grid[std::size_t(j * gw + i)]; };
            const double top = g(ix, iy) + (g(ix + 1, iy) - g(ix, iy)) * fx;
            const double bottom = g(ix, iy + 1) + (g(ix + 1, iy + 1) - g(ix, iy + 1)) * fx;
            out[std::size_t(y * width + x)] = top + (bottom - top) * fy;
        }
    return out;
}

// A separable 1-2-1 blur, first across and then down. A neighbour beyond the edge is dropped, not
// made up for, so a uniform 1 at a border falls to 0.75 per pass, and to 0.5625 in a corner.
std::vector<double> blur3(const std::vector<double> &in, int width, int height)
{
    static constexpr double kWeights[3] = {0.25, 0.5, 0.25};
    std::vector<double> pass(in.size()), out(in.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int k = -1; k <= 1; ++k)
                if (x + k >= 0 && x + k < width)
                    sum += kWeights[k + 1] * in[std::size_t(y * width + x + k)];
            pass[std::size_t(y * width + x)] = sum;
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int k = -1; k <= 1; ++k)
                if (y + k >= 0 && y + k < height)
                    sum += kWeights[k + 1] * pass[std::size_t((y + k) * width + x)];
            out[std::size_t(y * width + x)] = sum;
        }
    return out;
}

QImage typewriterWord(int width, int height, const std::vector<Letter> &letters,
                      std::uint64_t seed)
{
    std::vector<QPainterPath> solid, specked;
    for (const Letter &letter : letters)
        (letter.specked ? specked : solid).push_back(letter.path);
    const std::vector<double> solidCover = coverage(width, height, solid);
    const std::vector<double> speckCover = coverage(width, height, specked);
    const std::vector<double> fine = valueNoise(width, height, 1.6, seed);
    // seed + 1 keeps the coarse noise from copying the fine noise.
    const std::vector<double> coarse = valueNoise(width, height, 5.0, seed + 1);
    std::vector<double> ink(std::size_t(width * height));
    for (std::size_t i = 0; i < ink.size(); ++i) {
        // Specks: ink survives only where the noise is high; coarse noise thins whole patches.
        const double n = 0.65 * fine[i] + 0.35 * coarse[i];
        // keep rises from 0 at n = 0.35 to 1 at n of about 0.517. For example, n = 0.45 gives 0.6.
        const double keep = std::clamp((n - 0.35) * 6.0, 0.0, 1.0);
        // Solid letters get a faint ink texture so they match the worn ones.
        const double texture = 0.82 + 0.18 * fine[i];
        // Taking the maximum instead of the sum keeps overlapping coverage from exceeding full
        // ink.
        ink[i] = std::max(solidCover[i] * texture, speckCover[i] * keep);
    }
    // The blur runs on ink amounts before colouring, so the edges fade into black.
    ink = blur3(ink, width, height);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The factor 1.15 restores centres dimmed by the blur: 0.87 becomes 1.0. The clamp
            // stops any value above 1.
            const double a = std::clamp(ink[std::size_t(y * width + x)] * 1.15, 0.0, 1.0);
            image.setPixel(x, y, qRgb(qRound(kCrimson.red() * a), qRound(kCrimson.green() * a),
                                      qRound(kCrimson.blue() * a)));
        }
    return image;
}

} // namespace

QImage playWord()
{
    // The PLAY letters are 22 px tall in a 32 px picture. Only Y is worn; each word passes its own
    // fixed seed.
    const double top = 5, base = 27;
    return typewriterWord(99, 32,
                          {{letterShape('P', 3, top, base), false},
                           {letterShape('L', 24, top, base), false},
                           {letterShape('A', 46, top, base), false},
                           {letterShape('Y', 72, top, base), true}},
                          0x504C4159);
}

QImage quitWord()
{
    // The QUIT letters are 25 px tall, and Q's tail drops below base. Only T prints solid.
    const double top = 4, base = 29;
    return typewriterWord(94, 39,
                          {{letterShape('Q', 2, top, base), true},
                           {letterShape('U', 29, top, base), true},
                           {letterShape('I', 54, top, base), true},
                           {letterShape('T', 70, top, base), false}},
                          0x51554954);
}
