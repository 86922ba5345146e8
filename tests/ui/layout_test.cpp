// What must not lie over what, in every window shape and language that players use.
#include <functional>
#include <set>
#include <span>
#include <typeinfo>

#include <nlohmann/json.hpp>
#include "core/helpers/strings.h"
#include "core/localization/byte_reader.h"
#include "core/localization/localization.h"
#include "core/localization/localize.h"
#include "economy/lives/lives_popover.h"
#include "economy/lives/lives_system.h"
#include "engine/animation/animator.h"
#include "engine/host/files.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text/markup.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/text/unicode.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/hit_test.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "map/nodes/level_button.h"
#include "map/roadblocks/roadblock_popover.h"
#include "play/dialogs/popover.h"
#include "play/finale/final_bounce_effect.h"
#include "play/finale/zoom_in_popover.h"
#include "tests/ui/level_screen_test.h"
#include "tutorials/characters/dangle.h"
#include "tutorials/characters/grumbler_animation_controller.h"
#include "tutorials/characters/voice_over.h"
#include "tutorials/subtitles/subtitles_controller.h"
#include "tutorials/tips/show_random_tip.h"
#include "ui/level_dialogs/level_popover_map.h"
#include "ui/screen/score_container.h"

#include "tools/baker/picture.h"
#include "tools/playtest/game_state.h"

namespace glint {
namespace {

struct Window {
    int width, height;
    SystemLanguage language;
};

std::string PrintWindow(const ::testing::TestParamInfo<Window>& info) {
    return fmt::format("{}x{}_{}", info.param.width, info.param.height, EnumName(info.param.language));
}

/// 16:9, 4:3, full HD, the common laptop screen, a wider one and an upright one; languages with long words, long lines
/// and no spaces.
const auto WINDOWS =
    ::testing::Values(Window{1280, 720, SystemLanguage::English}, Window{1024, 768, SystemLanguage::English},
                      Window{1920, 1080, SystemLanguage::German}, Window{1366, 768, SystemLanguage::Russian},
                      Window{1024, 768, SystemLanguage::Russian}, Window{1024, 768, SystemLanguage::Japanese},
                      Window{1280, 720, SystemLanguage::ChineseSimplified}, Window{2560, 1080, SystemLanguage::German},
                      Window{720, 1280, SystemLanguage::Russian});

/// In pixels of the picture, from its bottom left.
Rect OnScreen(const Widget& widget) {
    const Ref<Canvas> canvas = widget.RootCanvas()->Get<Canvas>();
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : widget.WorldCorners()) {
        const Vec2 pixel = canvas->WorldToScreen(corner);
        rect.min = glm::min(rect.min, pixel);
        rect.max = glm::max(rect.max, pixel);
    }
    return rect;
}

Rect OnScreen(const Renderer& renderer) {
    const Bounds bounds = renderer.WorldBounds();
    const Vec3 low = Camera::Main()->WorldToScreen(bounds.min), high = Camera::Main()->WorldToScreen(bounds.max);
    return {glm::min(Vec2(low), Vec2(high)), glm::max(Vec2(low), Vec2(high))};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

class LayoutTest : public LevelScreenTest, public ::testing::WithParamInterface<Window> {
protected:
    LayoutTest() {
        settings.width = GetParam().width;
        settings.height = GetParam().height;
        settings.language = GetParam().language;
        // The first run began before the window and the language were set.
        Play("restart");
    }

    static Ref<glint::Widget> Find(std::string_view path) {
        const Ref<SceneObject> object = Scenes::Find(path);
        EXPECT_TRUE(object) << path;
        return object ? object->Get<glint::Widget>() : nullptr;
    }
};

TEST_P(LayoutTest, TheGoalReminderStandsClearOfTheWaterAndTheCairns) {
    Play("pref LastQualityBenchmark 1\nprogress 3\nwait 1\nlevel 0 1\nuntil LevelLoaded\nwait 1.8");
    const Ref<glint::Widget> card = Find("Screen/Hud/GoalReminder/Panel/Card");
    ASSERT_TRUE(card);
    const Rect reminder = OnScreen(*card);
    std::vector<Ref<Renderer>> below = Scenes::Find("GameController/Water")->GetAllInChildren<Renderer>();
    for (const Ref<Renderer>& renderer : Scenes::Find("GameController/Frame")->GetAllInChildren<Renderer>()) {
        if (renderer->Object()->Name().starts_with("Rim")) below.push_back(renderer);
    }
    ASSERT_GE(below.size(), 5u);
    for (const Ref<Renderer>& renderer : below) {
        const Rect rect = OnScreen(*renderer);
        EXPECT_GE(reminder.min.y, rect.max.y) << renderer->Object()->Path() << " " << Describe(rect)
                                              << " reaches into the reminder " << Describe(reminder);
    }
    EXPECT_GE(card->Object()->GetInChildren<Label>()->SizeUsed(), 24);
}

TEST_P(LayoutTest, TheCoinsShownWithTheOfferOfBallsHideNoButtonAndNoDialog) {
    Play("pref LastQualityBenchmark 1\nprogress 3\nwait 1\nlevel 0 1\nawait no dialogs");
    for (int shot = 0; shot < 12 && GameState()["dialogs"].empty(); ++shot) Play("tap 0.5 0.5\nwait 5");
    Play("await dialogs LevelPopoverLandscape\nwait 1");
    const Ref<SceneObject> purse = Scenes::FindWithTag("FakeCoins")->Child(0);
    ASSERT_TRUE(purse->IsActive());
    const Rect coins = OnScreen(*purse->Get<glint::Widget>());
    // They stand in the column of power-ups, off the board and its walls.
    const Rect bar = OnScreen(*Find("Screen/Hud/PowerUps/Bar"));
    EXPECT_GE(coins.min.x, bar.min.x - 1) << Describe(coins) << " leaves the column " << Describe(bar);
    EXPECT_LE(coins.max.x, bar.max.x + 1) << Describe(coins) << " leaves the column " << Describe(bar);
    std::vector<Ref<glint::Widget>> around = {Find("LevelPopoverLandscape/Panel")};
    for (const Ref<SceneObject>& slot : Scenes::Find("Screen/Hud/PowerUps/Bar")->Children()) {
        around.push_back(slot->Get<glint::Widget>());
    }
    for (const Ref<glint::Widget>& widget : around) {
        ASSERT_TRUE(widget);
        EXPECT_FALSE(Overlap(coins, OnScreen(*widget)))
            << widget->Object()->Path() << " " << Describe(OnScreen(*widget)) << " lies under the coins "
            << Describe(coins);
    }
}

TEST_P(LayoutTest, StarsOfThresholdsThatLieCloseStandApartOnTheScoreBar) {
    Play("pref LastQualityBenchmark 1\nprogress 3\nwait 1\nlevel 0 1\nawait no dialogs");
    const Ref<ScoreContainer> bar = Scenes::FindFirst<ScoreContainer>();
    for (const auto& [first, second, third] :
         {std::tuple(3500, 13000, 14000), {3000, 3200, 14000}, {13600, 13800, 14000}}) {
        bar->Initialize(first, second, third);
        RunFrames(2);
        std::vector<Rect> stars;
        for (const Ref<glint::Widget>& marker : {bar->firstStar, bar->secondStar, bar->thirdStar}) {
            stars.push_back(OnScreen(*marker->Object()->Find("Rim")->Get<glint::Widget>()));
        }
        for (int lower = 0; lower < 2; ++lower) {
            EXPECT_FALSE(Overlap(stars[lower], stars[lower + 1]))
                << first << ", " << second << ", " << third << ": " << Describe(stars[lower]) << " and "
                << Describe(stars[lower + 1]);
            EXPECT_LT(stars[lower].max.y, stars[lower + 1].max.y);
        }
        EXPECT_LT(OnScreen(*bar->firstStar).min.y, OnScreen(*bar->secondStar).min.y) << "the ticks keep their order";
    }
}

TEST_P(LayoutTest, TheWordFreeOnAPowerUpIsSeenWholeDuringItsLessonAndAfter) {
    Play(
        "pref LastQualityBenchmark 1\nprogress 2\nwait 1\nlevel 0 2\nuntil LevelLoaded\nawait buttons SuperAim\nwait "
        "8");
    const std::string word = Localization::Instance()->Get("free_minus");
    const Ref<SceneObject> copy = Scenes::Find("Lesson/SuperAim");
    ASSERT_TRUE(copy) << "the lesson lifts a bright copy of the button";
    const Rect icon = OnScreen(*copy->Find("Icon")->Get<glint::Widget>());
    bool onTheCopy = false;
    for (const Ref<Label>& label : VisibleLabels()) {
        if (label->text != word) continue;
        onTheCopy |= label->Object()->Path().starts_with(copy->Path());
        // A word takes more room than the corner that a number fits in: it goes across the button's foot.
        const Rect rect = OnScreen(*label->GetWidget());
        EXPECT_LE(rect.Center().y, icon.min.y)
            << label->Object()->Path() << " " << Describe(rect) << " lies over the icon " << Describe(icon);
        EXPECT_LE(rect.Size().x, OnScreen(*copy->Get<glint::Widget>()).Size().x + 1) << label->Object()->Path();
    }
    EXPECT_TRUE(onTheCopy) << "the lifted copy says so too";
}

Rect OnScreen(const std::vector<Ref<Renderer>>& renderers) {
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Ref<Renderer>& renderer : renderers) {
        const Bounds bounds = renderer->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z};
            const Vec2 pixel = Camera::Main()->WorldToScreen(point);
            rect.min = glm::min(rect.min, pixel);
            rect.max = glm::max(rect.max, pixel);
        }
    }
    return rect;
}

TEST_P(LayoutTest, NoButtonOfTheMapLiesOverAPedestalWhereTheMapComesToRest) {
    // Every stretch of the road, with its own landmarks; 10 and 58 bring the branch and the dolmen beside the corners.
    for (const int won : {0, 10, 11, 20, 30, 40, 50, 58, 63, 70, 80, 90, 97, 104}) {
        Play(
            fmt::format("pref LastQualityBenchmark 1\nprogress {}\nwait 1\nawait buttons Play\nclick Play\n"
                        "until CoverAnimationEnded\nwait 2",
                        won));
        // Where the map opens, and at both ends of the road, where it can go no further.
        for (const int notches : won == 104 ? std::vector{0, -40, 40} : std::vector{0}) {
            Play(fmt::format("wheel {}\nwait 2", notches));
            std::vector<Ref<glint::Widget>> corners;
            for (const char* name : {"Hud/Wheel", "Hud/Settings", "Hud/Lives", "Hud/Coins"}) {
                if (const Ref<SceneObject> button = Scenes::Find(name)) corners.push_back(button->Get<glint::Widget>());
            }
            ASSERT_GE(corners.size(), 3u);
            int pedestals = 0;
            for (const Ref<LevelButton>& level : Scenes::FindAll<LevelButton>()) {
                std::vector<Ref<Renderer>> parts;
                for (const Ref<Renderer>& part : level->Object()->GetAllInChildren<Renderer>()) {
                    if (part->Object()->Name() == "Stone") parts.push_back(part);
                }
                if (parts.empty() ||
                    Camera::Main()->WorldToViewport(level->Object()->Position()).z > MapButton::MAX_DISTANCE) {
                    continue;
                }
                // Its picture has a soft glow around the stone, which fills the middle three quarters of it.
                const Rect glow = OnScreen(parts);
                const Rect pedestal{glow.min + glow.Size() / 8.f, glow.max - glow.Size() / 8.f};
                if (!Overlap(pedestal, {{0, 0}, Camera::Main()->PixelSize()})) continue;
                ++pedestals;
                for (const Ref<glint::Widget>& corner : corners) {
                    EXPECT_FALSE(Overlap(pedestal, OnScreen(*corner)))
                        << won << " won, " << notches << " notches: " << corner->Object()->Name() << " "
                        << Describe(OnScreen(*corner)) << " lies over level " << level->number << "-" << level->branch
                        << " " << Describe(pedestal);
                }
            }
            EXPECT_GE(pedestals, 2) << won << " won, " << notches << " notches, of "
                                    << Scenes::FindAll<LevelButton>().size();
        }
        Play("restart");
    }
}

TEST_P(LayoutTest, TheIntrosLastSubtitleNeverLiesOverTheGoalReminder) {
    // English shows subtitles only while the effects are off. The summer intro is one that no lesson follows.
    Play("pref LastQualityBenchmark 3\npref SoundFxOff 1\nprogress 1\nlevel 5 0\nuntil LevelLoaded");
    int reminderSeen = 0;
    for (int frame = 0; frame < 60 * 30; frame += 4) {
        RunFrames(4);
        std::vector<Rect> lines, reminder;
        for (const Ref<Label>& label : VisibleLabels()) {
            const std::string path = label->Object()->Path();
            if (path.find("Cinema/Subtitles") != std::string::npos) lines.push_back(OnScreen(*label->GetWidget()));
            if (path.find("GoalReminder") != std::string::npos) reminder.push_back(OnScreen(*label->GetWidget()));
        }
        if (reminder.empty()) continue;
        ++reminderSeen;
        const Rect card = OnScreen(*Find("Screen/Hud/GoalReminder/Panel/Card"));
        for (const Rect& line : lines)
            EXPECT_FALSE(Overlap(line, card)) << Describe(line) << " over " << Describe(card);
    }
    EXPECT_GT(reminderSeen, 0);
}

/// The rows of the translations, the header first.
std::vector<std::vector<std::string>> TranslationTable() {
    ByteReader reader(*Assets::Read("translations.csv"));
    std::vector<std::vector<std::string>> rows;
    while (const auto cells = reader.ReadCSV()) {
        std::vector<std::string>& row = rows.emplace_back();
        for (const std::string& cell : *cells) row.push_back(cell);
    }
    return rows;
}

/// Whether the line that begins at `start` parts what readers keep together: a number from the word that follows, a
/// word of one letter from the next, a dash or the number that ends a phrase from the word before it.
bool PartsWhatHoldsTogether(std::u32string_view text, std::size_t start) {
    if (start == 0 || text[start - 1] != U' ') return false;
    std::u32string_view head = text.substr(0, start);
    while (!head.empty() && head.back() == U' ') head.remove_suffix(1);
    std::u32string_view last = head.substr(head.find_last_of(U" \n") + 1);
    while (!last.empty() && std::u32string_view(U"«“(\"'¿¡„").find(last.front()) != last.npos) last.remove_prefix(1);
    const std::size_t end = std::min(text.find_first_of(U" \n", start), text.size());
    const std::u32string_view next = text.substr(start, end - start);
    const auto digit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    // The letters of the alphabets that have capitals.
    const bool letter = last.size() == 1 && ToUpperCase(EncodeUtf8(last)) != ToLowerCase(EncodeUtf8(last));
    const bool counts = !last.empty() && digit(last.back());
    const bool dash = next.starts_with(U"—") || next.starts_with(U"–") || next == U"-";
    const std::u32string_view number = next.substr(0, next.find_last_not_of(U".,;:!?)…»”") + 1);
    const bool endingNumber = !number.empty() && std::ranges::all_of(number, digit) &&
                              (end == text.size() || text[end] == U'\n' || number.size() < next.size());
    return letter || counts || dash || endingNumber;
}

/// The rows of the translations chosen, in every language of the table, set in the label as it stands with `number`
/// for a number, after the translation of `prefixKey` if one is given: each fits, no line begins where words hold
/// together, and if `even`, no line of a wrapped paragraph is left with a word or two while another is full. Returns
/// how many were set.
int ExpectEveryTranslationFits(Label& label, const std::function<bool(const std::vector<std::string>&)>& chosen,
                               const std::string& number, const std::string& prefixKey = "", bool even = true) {
    const std::string shown = label.text;
    const std::vector<std::vector<std::string>> table = TranslationTable();
    const auto prefix = std::ranges::find_if(table, [&](const auto& row) { return row.front() == prefixKey; });
    int tried = 0;
    for (const std::vector<std::string>& row : table) {
        if (row.size() != table.front().size() || !chosen(row)) continue;
        for (std::size_t column = 1; column + 1 < row.size(); ++column) {
            label.text = (prefix == table.end() ? "" : (*prefix)[column] + ": ") + row[column];
            label.text = Strings::Replace(Strings::Replace(label.text, "{0}", number), "{1}",
                                          std::to_string(static_cast<int>(label.size) + 2));
            const TextLayout& layout = label.Layout();
            ++tried;
            SCOPED_TRACE(fmt::format("{} in {} at {:.0f} wide", row.front(), table.front()[column],
                                     label.GetWidget()->Size().x));
            EXPECT_TRUE(layout.fits) << label.text;
            const std::u32string read = DecodeUtf8(label.richText ? StripMarkup(label.text) : label.text);
            // Each paragraph's lines, by their widths.
            std::vector<std::vector<float>> paragraphs;
            for (std::size_t line = 0; line < layout.lineStarts.size(); ++line) {
                const std::size_t start = layout.lineStarts[line];
                EXPECT_FALSE(PartsWhatHoldsTogether(read, start))
                    << EncodeUtf8(read.substr(0, start)) << "/" << EncodeUtf8(read.substr(start));
                if (line == 0 || read[start - 1] == U'\n') paragraphs.emplace_back();
                paragraphs.back().push_back(layout.lineWidths[line]);
            }
            for (const std::vector<float>& widths : paragraphs) {
                if (!even || widths.size() < 2) continue;
                EXPECT_GT(std::ranges::min(widths), std::ranges::max(widths) / 3) << label.text;
            }
        }
    }
    label.text = shown;
    return tried;
}

void ExpectEveryTranslationFits(Label& label, const std::set<std::string>& kinds, const std::string& number,
                                const std::string& prefixKey = "", bool even = true) {
    const int tried = ExpectEveryTranslationFits(
        label, [&](const std::vector<std::string>& row) { return kinds.contains(row.back()); }, number, prefixKey,
        even);
    EXPECT_GT(tried, 100);
}

Ref<Label> VisibleLabelAt(std::string_view place) {
    for (const Ref<Label>& label : VisibleLabels()) {
        if (label->Object()->Path().find(place) != std::string::npos && !label->text.empty()) return label;
    }
    return nullptr;
}

TEST_P(LayoutTest, EverySubtitleLessonTipAndGoalFitsItsLabelInEveryLanguageWithNoWordLeftAloneOrParted) {
    // The first start plays level zero's intro, with subtitles while the effects are off.
    Play("pref LastQualityBenchmark 1\npref SoundFxOff 1\nwait 1\nuntil LevelLoaded");
    Ref<Label> subtitle;
    for (int frame = 0; frame < 60 * 16 && !subtitle; frame += 6) {
        RunFrames(6);
        subtitle = VisibleLabelAt("Cinema/Subtitles");
    }
    ASSERT_TRUE(subtitle) << "the intro speaks";
    ExpectEveryTranslationFits(*subtitle, {"Subtitle"}, "12");

    Play("pref SoundFxOff 0\nprogress 0\nwait 1\nlevel 0 0\nuntil LevelLoaded\nawait buttons Next\nwait 1");
    const Ref<Label> caption = VisibleLabelAt("Lesson/Panel");
    ASSERT_TRUE(caption) << "the lesson speaks";
    ExpectEveryTranslationFits(*caption, {"Lesson"}, "12");
    Play("level 0 1\nuntil LevelLoaded\nwait 1.8");
    const Ref<Label> reminder = VisibleLabelAt("GoalReminder");
    ASSERT_TRUE(reminder) << "the goal is told";
    ExpectEveryTranslationFits(*reminder, {"Goal", "Goal reached"}, "15000");

    Play("progress 3\nawait buttons Play\nwait 2\nclick Play\nawait buttons Level 2\nwait 2\nclick Level 2\nwait 2");
    const Ref<LevelPopoverMap> dialog = Scenes::FindFirst<LevelPopoverMap>();
    ASSERT_TRUE(dialog && dialog->objetiveMessage);
    ExpectEveryTranslationFits(*dialog->objetiveMessage, {"Goal"}, "15000");

    // The loading screen's tip, laid out as it shows while a level loads.
    Play("click Play\nuntil LevelLoaded");
    const std::vector<Ref<ShowRandomTip>> tips = Scenes::FindAll<ShowRandomTip>(Search::All);
    ASSERT_FALSE(tips.empty());
    const Ref<Label> tip = tips.front()->Object()->Get<Label>();
    ASSERT_GT(tip->GetWidget()->Size().x, 100);
    ExpectEveryTranslationFits(*tip,
                               {"Loading tips", "Loading tips; {0} is a text size", "Loading tips; {1} is a text size"},
                               "10", "tip", false);
}

TEST_P(LayoutTest, EveryDialogsTextFitsItsLabelInEveryLanguageWithNoWordPartedFromWhatHoldsToIt) {
    Play("pref LastQualityBenchmark 1\nprogress 12\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded");
    int tried = 0;
    for (const std::string& name : Assets::List("templates/Popovers", ".json")) {
        SCOPED_TRACE(name);
        const Ref<Popover> dialog = Popover::InstantiatePopover(name, "Popovers");
        dialog->Object()->SetActive(true);
        RunFrames(2);
        for (const Ref<Localize>& localize : dialog->Object()->GetAllInChildren<Localize>()) {
            const Ref<Label> label = localize->Object()->Get<Label>();
            // Those that dress their translations up show them otherwise.
            if (!label || typeid(*localize) != typeid(Localize) || label->text.empty()) continue;
            const std::string key = ToLowerCase(localize->key);
            tried += ExpectEveryTranslationFits(
                *label, [&](const std::vector<std::string>& row) { return ToLowerCase(row.front()) == key; }, "12", "",
                false);
        }
        Destroy(dialog->Object());
        RunFrames(1);
    }
    EXPECT_GT(tried, 500);
}

/// Where the letters of a one-line label lie: as wide as its text and an em high, about the middle of its box.
Rect LettersOnScreen(const Label& label) {
    const Rect box = OnScreen(*label.GetWidget());
    const Vec2 scale = box.Size() / glm::max(label.GetWidget()->Size(), Vec2(1));
    const Vec2 half = Vec2(label.Layout().extent.x, label.Layout().size) * scale / 2.f;
    return {box.Center() - half, box.Center() + half};
}

TEST_P(LayoutTest, NoIntrosSubtitleLiesOverACharacterOrABand) {
    // The first start plays level zero's intro; the others come with their levels.
    const std::tuple<const char*, const char*, const char*> intros[] = {
        {"level zero", "wait 1\nuntil LevelLoaded", "Intro"},
        {"hearts", "progress 1\nlevel 0 3\nuntil LevelLoaded", "Harrowin"},
        {"holes", "progress 1\nlevel 0 20\nuntil LevelLoaded", "Pumbo"},
        {"paint", "progress 1\nlevel 0 46\nuntil LevelLoaded", "Muskel"},
        {"summer", "progress 1\nlevel 5 0\nuntil LevelLoaded", "PumboSummer"},
    };
    for (const auto& [intro, start, set] : intros) {
        // English shows subtitles only while the effects are off.
        Play(fmt::format("pref LastQualityBenchmark 3\npref SoundFxOff 1\n{}", start));
        const bool closeUp = intro == std::string_view("paint") || intro == std::string_view("summer");
        bool bandsShown = false;
        std::set<std::string> said;
        for (int frame = 0; frame < 60 * 16; frame += 6) {
            RunFrames(6);
            // A close-up's lines stand over the sky, and they are gone by the time the bands have left.
            const Ref<SceneObject> bands = Scenes::Find("Cinema/Bands");
            const bool bandsGone = bandsShown && !(bands && bands->IsActive());
            bandsShown |= bands && bands->IsActive();
            // No text drawn over the bands but the skip button that they bring stands on them, even faintly, as
            // they or a line move. The level's own screen lies beneath them.
            std::vector<Rect> bandRects;
            if (bands && bands->IsActive()) {
                for (const Ref<SceneObject>& band : bands->Children()) {
                    bandRects.push_back(OnScreen(*band->Get<glint::Widget>()));
                }
            }
            std::vector<std::pair<std::string, Rect>> lines;
            for (const Ref<Label>& label : VisibleLabels()) {
                const std::string path = label->Object()->Path();
                const bool overBands = path.starts_with("Tutorials/") && !path.starts_with("Tutorials/Cinema/Skip");
                for (const Rect& band : overBands ? bandRects : std::vector<Rect>{}) {
                    EXPECT_FALSE(Overlap(LettersOnScreen(*label), band))
                        << intro << " at frame " << frame << ": \"" << label->text << "\" "
                        << Describe(LettersOnScreen(*label)) << " on the band " << Describe(band);
                }
                if (path.find("Cinema/Subtitles") == std::string::npos) continue;
                if (label->color.a < 0.5f) continue;
                lines.emplace_back(label->text, LettersOnScreen(*label));
                said.insert(label->text);
                EXPECT_FALSE(closeUp && bandsGone)
                    << intro << " at frame " << frame << ": \"" << label->text << "\" after the close-up";
            }
            if (lines.empty()) continue;
            for (const Ref<Speaker>& speaker : Scenes::FindAll<Speaker>()) {
                for (const Ref<Renderer>& part : speaker->Object()->GetAllInChildren<Renderer>()) {
                    // Nor the shadow on the ground nor the halo of a lantern is part of the figure.
                    const std::string& name = part->Object()->Name();
                    if (!part->IsLive() || name == "Shadow" || name == "Glow") continue;
                    const Rect rect = OnScreen(*part);
                    for (const auto& [text, line] : lines) {
                        EXPECT_FALSE(Overlap(line, rect))
                            << intro << " at frame " << frame << ": \"" << text << "\" " << Describe(line) << " over "
                            << part->Object()->Path() << " " << Describe(rect);
                    }
                }
            }
        }
        // Each stays long enough to be read, and none leaves before the next has come.
        EXPECT_EQ(said.size(), SubtitlesController::instance->LoadSubtitlesFromFile("Subtitles", set).size()) << intro;
        Play("restart");
    }
}

/// Where a stretch of a sprite's picture is drawn, in pixels of the picture: `low` to `high` in fractions of the
/// picture from its bottom left, turned and mirrored as it is drawn.
Rect OnScreen(const SpriteRenderer& part, Vec2 low, Vec2 high) {
    const Bounds local = part.sprite->LocalBounds();
    const Vec2 size = Vec2(local.max - local.min), mirror(part.flipX ? -1 : 1, part.flipY ? -1 : 1);
    low = (Vec2(local.min) + size * low) * mirror;
    high = (Vec2(local.min) + size * high) * mirror;
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
        const Vec4 world = part.Object()->LocalToWorld() * Vec4(corner * part.magnification, 0, 1);
        const Vec2 pixel(Camera::Main()->WorldToScreen(Vec3(world)));
        rect.min = glm::min(rect.min, pixel);
        rect.max = glm::max(rect.max, pixel);
    }
    return rect;
}

/// What a part of a figure shows, in pixels of the picture that `camera` takes: a sprite only within the outline of
/// what its picture holds, turned as it is drawn.
std::optional<Rect> OutlineOnScreen(const Renderer& part, const Camera& camera) {
    if (!part.IsLive() || dynamic_cast<const ParticleSystem*>(&part)) return std::nullopt;
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&part);
    if (!sprite) {
        const Bounds bounds = part.WorldBounds();
        const Vec2 low(camera.WorldToScreen(bounds.min)), high(camera.WorldToScreen(bounds.max));
        return Rect{glm::min(low, high), glm::max(low, high)};
    }
    if (!sprite->sprite || sprite->color.a <= 0.01f) return std::nullopt;
    Rect rect{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& point : sprite->DrawnOutline()) {
        const Vec2 pixel(camera.WorldToScreen(Vec3(point, part.Object()->Position().z)));
        rect.min = glm::min(rect.min, pixel);
        rect.max = glm::max(rect.max, pixel);
    }
    return rect;
}

Rect Union(const std::optional<Rect>& a, const Rect& b) {
    return a ? Rect{glm::min(a->min, b.min), glm::max(a->max, b.max)} : b;
}

/// A character on the stage as `camera` takes it: where its rig stands in the world, which a walk moves, and what
/// each of its parts shows, with what they hold, less their shadow on the ground and the halo of a light.
struct Figure {
    struct Part {
        std::string name;
        Rect drawn;
        bool swings;  ///< Loose, as a lantern or a scarf.
        bool head;    ///< The head or what it wears.
    };

    std::string who;
    Vec3 feet;
    Rect whole;
    std::vector<Part> parts;
    bool behindTheBoard;
    /// Standing at rest, not casting, cheering or speaking with their hands.
    bool idle;
};

/// Whether a part or what holds it within the figure is so.
bool Within(const SceneObject& part, const SceneObject& figure, const std::function<bool(const SceneObject&)>& is) {
    for (const SceneObject* at = &part; at && at != &figure; at = at->Parent().Get()) {
        if (is(*at)) return true;
    }
    return false;
}

std::vector<Figure> FiguresOnScreen(const Camera& camera = *Camera::Main()) {
    std::vector<std::pair<Ref<SceneObject>, bool>> found;
    for (const Ref<Speaker>& speaker : Scenes::FindAll<Speaker>()) found.emplace_back(speaker->Object(), false);
    for (const Ref<GrumblerAnimationController>& giant : Scenes::FindAll<GrumblerAnimationController>()) {
        found.emplace_back(giant->Object(), true);
    }
    const auto swings = [](const SceneObject& at) { return bool(at.Get<Dangle>()); };
    const auto head = [](const SceneObject& at) { return at.Name() == "Head"; };
    std::vector<Figure> figures;
    for (const auto& [object, behind] : found) {
        if (!object->IsActive()) continue;
        const Ref<Animator> animator = object->Get<Animator>();
        const bool idle = animator && !animator->IsInTransition() && animator->CurrentState().name.starts_with("Idle");
        Figure figure{object->Path(), object->Position(), {}, {}, behind, idle};
        if (const Ref<SceneObject> rig = object->Find("Rig")) figure.feet = rig->Position();
        std::optional<Rect> whole;
        for (const Ref<Renderer>& part : object->GetAllInChildren<Renderer>()) {
            const std::string& name = part->Object()->Name();
            const std::optional<Rect> rect =
                name == "Shadow" || name == "Glow" ? std::nullopt : OutlineOnScreen(*part, camera);
            if (!rect) continue;
            whole = Union(whole, *rect);
            const SceneObject& at = *part->Object();
            figure.parts.push_back({name, *rect, Within(at, *object, swings), Within(at, *object, head)});
        }
        if (!whole) continue;
        figure.whole = *whole;
        figures.push_back(std::move(figure));
    }
    return figures;
}

/// How far the trunk of a post reaches out from its picture's pivot, in world units: the twigs that stand out of it
/// beyond are no thicker than a staff, and a figure may stand in front of their tips as it may in front of the
/// backdrop.
constexpr float POST_TRUNK = 0.34f;

/// What a figure beside the board keeps clear of, in pixels of the picture: the trunks of the board's posts, and those
/// pieces of the level's interface that show.
std::vector<std::pair<std::string, Rect>> WhatFiguresKeepClearOf() {
    std::vector<std::pair<std::string, Rect>> clear;
    const Camera& camera = *Camera::Main();
    for (const auto& [name, outwards] :
         {std::pair{"Frame/LeftWall/Look", -1.f}, std::pair{"Frame/RightWall/Look", 1.f}}) {
        const Ref<SceneObject> post = Scenes::Find(name);
        if (!post || !post->IsActive()) continue;
        const Rect drawn = *OutlineOnScreen(*post->Get<SpriteRenderer>(), camera);
        const Vec3 pivot = post->Position();
        const float inner = camera.WorldToScreen(pivot).x;
        const float outer = camera.WorldToScreen(pivot + Vec3(outwards * POST_TRUNK, 0, 0)).x;
        clear.emplace_back(name, Rect{{std::min(inner, outer), drawn.min.y}, {std::max(inner, outer), drawn.max.y}});
    }
    for (const char* name :
         {"Screen/Hud/Pause", "Screen/Hud/ScoreBar", "Screen/Hud/PowerUps/Bar", "Screen/Hud/GoalCounter"}) {
        const Ref<SceneObject> piece = Scenes::Find(name);
        if (!piece || !piece->IsActive() || CanvasGroup::AlphaOf(*piece) < 0.01f) continue;
        std::optional<Rect> covered;
        for (const Ref<Image>& image : piece->GetAllInChildren<Image>()) {
            if (image->color.a >= 0.01f) covered = Union(covered, OnScreen(*image->Object()->Get<glint::Widget>()));
        }
        if (covered) clear.emplace_back(name, *covered);
    }
    return clear;
}

/// How much of the inset's picture shows inside its rim, within the dotted ring.
constexpr float INSET_OPENING = 183.f / 220;

/// Where the cast takes the stage: each intro, the close-ups among them, the giant and a won level's party, each
/// watched for `seconds`.
struct Stage {
    std::string where, start;
    int seconds = 20;
};
const Stage STAGES[] = {
    {"level zero's intro", "wait 1\nuntil LevelLoaded"},
    {"the hearts' intro", "progress 1\nlevel 0 3\nuntil LevelLoaded"},
    {"the holes' intro", "progress 1\nlevel 0 20\nuntil LevelLoaded"},
    {"the paint intro", "progress 1\nlevel 0 46\nuntil LevelLoaded"},
    {"the summer intro", "progress 1\nlevel 5 0\nuntil LevelLoaded"},
    {"the creatures' intro",
     "progress 6\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded\nwait 2\nclick Level 7\n"
     "await buttons TakeFlurriks\nwait 1\nclick TakeFlurriks\nwait 0.5\nclick Play\nuntil LevelLoaded"},
    {"a level with the stork", "progress 10\nlevel 0 8\nuntil LevelLoaded"},
    {"the freezing's giant", "progress 40\nlevel 0 36\nuntil LevelLoaded"},
    {"a won level's party", "progress 3\nlevel 0 1\nawait no dialogs\nautoplay\nexpect won true"},
};

/// At 4:3, also with bars above and below, at shapes between 4:3 and 16:9, and at 16:9.
class FramingTest : public LayoutTest {
protected:
    /// Plays each stage and hands `look` the picture's size every few frames, and whether the picture may be judged
    /// then: when the camera has stood still since the last look and shows no close-up of a last bounce, which the
    /// close-up's inset shows instead.
    void Watch(std::span<const Stage> stages, const std::function<void(const Stage&, int, Vec2, bool)>& look) {
        for (const Stage& stage : stages) {
            Play(fmt::format("pref LastQualityBenchmark 3\n{}", stage.start));
            Vec4 cameraWas{0};
            for (int frame = 0; frame < 60 * stage.seconds; frame += 6) {
                RunFrames(6);
                const Ref<Camera> camera = Camera::Main();
                const Vec4 cameraIs(camera->Object()->Position(), camera->orthographicSize);
                const bool cameraStill = cameraIs == cameraWas;
                cameraWas = cameraIs;
                const Ref<FinalBounceEffect> finale = Scenes::FindFirst<FinalBounceEffect>();
                look(stage, frame, camera->PixelSize(),
                     cameraStill && !(finale && (finale->IsZoomed() || finale->IsZooming())));
            }
            Play("restart");
        }
    }
};

TEST_P(FramingTest, EveryCharacterStandsWhollyInsideThePictureClearOfThePostsAndTheInterface) {
    std::map<std::string, Vec3> wasAt;
    std::map<std::string, int> judged;
    std::map<std::string, Vec4> closeUpWas;
    int idleBesideAPost = 0, framed = 0;
    Watch(STAGES, [&](const Stage& stage, int frame, Vec2 picture, bool judging) {
        const float margin = picture.y / 50;
        const auto keepClear = WhatFiguresKeepClearOf();
        for (const Figure& figure : FiguresOnScreen()) {
            // Figures are judged where they stand, not while they walk on or off.
            const std::string key = fmt::format("{}: {}", stage.where, figure.who);
            const bool still = wasAt.contains(key) && glm::distance(wasAt[key], figure.feet) < 0.05f;
            wasAt[key] = figure.feet;
            // Off stage altogether is where one waits for an entrance.
            const Rect& rect = figure.whole;
            if (!judging || !still || !Overlap(rect, {{0, 0}, picture})) continue;
            ++judged[stage.where];
            EXPECT_TRUE(rect.min.x >= margin && rect.min.y >= margin && rect.max.x <= picture.x - margin &&
                        rect.max.y <= picture.y - margin)
                << stage.where << " at frame " << frame << ": " << figure.who << " " << Describe(rect) << " in "
                << Describe({{0, 0}, picture}) << ", " << margin << " from its edges";
            // The giant stands behind the board and what lies over it.
            if (figure.behindTheBoard) continue;
            for (const auto& [what, piece] : keepClear) {
                // Standing at rest, a part may touch a post, as Vessa's staff does on the widest screens, and what
                // swings loose may swing in front of it for a moment, but none lies on it.
                const bool post = what.starts_with("Frame/");
                if (post && !figure.idle) continue;
                idleBesideAPost += post;
                // How far in from the side on which the figure stands.
                const bool fromTheLeft = figure.whole.Center().x < piece.Center().x;
                for (const auto& [part, drawn, swings, head] : figure.parts) {
                    // The box of a turned part is larger than the part: it may touch a piece of the interface by a
                    // hair.
                    const float hair = picture.y / 200;
                    Rect within{piece.min + hair, piece.max - hair};
                    if (post) {
                        within = piece;
                        const float touch = picture.y / (swings ? 30 : 50);
                        (fromTheLeft ? within.min.x : within.max.x) += fromTheLeft ? touch : -touch;
                    }
                    EXPECT_FALSE(Overlap(drawn, within))
                        << stage.where << " at frame " << frame << ": " << figure.who << "'s " << part << " "
                        << Describe(drawn) << " lies on " << what << " " << Describe(piece);
                }
            }
        }
        // The last bounce's inset frames the head of whoever it shows as on the widest screens, once it has opened:
        // near the ring's upright middle, not pushed against its side.
        const Ref<ZoomInPopover> inset = Scenes::FindFirst<ZoomInPopover>();
        if (!inset || !inset->Object()->IsActive() || !inset->closeUpCamera->IsEnabled()) return;
        const Vec4 closeUpIs(inset->closeUpCamera->Object()->Position(), std::abs(inset->Object()->LocalScale().x));
        const bool closeUpHeld = closeUpIs == closeUpWas[stage.where] && closeUpIs.w == inset->zoomInScale;
        closeUpWas[stage.where] = closeUpIs;
        if (!closeUpHeld) return;
        const Rect spot = OnScreen(*inset->Object()->Find("Spotlight")->Get<glint::Widget>());
        const Vec2 centre = spot.Center();
        const float ring = spot.Width() / 2 * INSET_OPENING;
        for (const Figure& figure : FiguresOnScreen(*inset->closeUpCamera)) {
            std::optional<Rect> head;
            for (const Figure::Part& part : figure.parts) head = part.head ? Union(head, part.drawn) : head;
            if (!head || glm::distance(head->Center(), centre) > ring * 1.5f) continue;
            ++framed;
            EXPECT_LE(std::abs(head->Center().x - centre.x), ring / 3)
                << stage.where << " at frame " << frame << ": " << figure.who << "'s head " << Describe(*head)
                << " in the inset's ring about " << centre.x << ", " << centre.y << " of " << ring;
        }
    });
    for (const Stage& stage : STAGES) EXPECT_GT(judged[stage.where], 100) << stage.where;
    EXPECT_GT(idleBesideAPost, 100);
    EXPECT_GT(framed, 0);
}

/// The props that the backdrops' art names as ones to keep in sight, by their pictures.
const std::map<std::string, std::vector<baker::Prop>>& BackdropProps() {
    static const auto props = [] {
        std::map<std::string, std::vector<baker::Prop>> props;
        for (const std::string& picture : Assets::List("art/Backgrounds", ".svg")) {
            const std::string path = "Backgrounds/" + picture;
            std::vector<baker::Prop> found = baker::PropsOf(Assets::Read("art/" + path + ".svg").value());
            if (!found.empty()) props[path] = std::move(found);
        }
        return props;
    }();
    return props;
}

/// Each prop of a backdrop's piece in sight, as `picture#id`, with where it is drawn in pixels of the picture.
std::vector<std::pair<std::string, Rect>> PropsOnScreen() {
    std::vector<std::pair<std::string, Rect>> drawn;
    for (const Ref<SpriteRenderer>& piece : Scenes::FindAll<SpriteRenderer>()) {
        if (!piece->IsLive() || !piece->sprite || piece->color.a <= 0.01f) continue;
        const auto props = BackdropProps().find(piece->sprite->path);
        if (props == BackdropProps().end()) continue;
        for (const baker::Prop& prop : props->second) {
            const auto [x, y, width, height] = prop.bounds;
            drawn.emplace_back(props->first + "#" + prop.id, OnScreen(*piece, {x, 1 - y - height}, {x + width, 1 - y}));
        }
    }
    return drawn;
}

TEST_P(FramingTest, NoLampOrLitWindowOfABackdropIsCutByThePicturesEdge) {
    std::vector<Stage> stages(std::begin(STAGES), std::end(STAGES));
    // A level of every region of the road and of a side branch, as it is played, and the one picture of the lowest
    // quality.
    for (const char* level : {"0 8", "0 16", "0 33", "0 50", "0 65", "0 80", "0 95", "11 0"}) {
        stages.push_back({fmt::format("level {}", level),
                          fmt::format("progress 100\nlevel {}\nuntil StartAnimationEnded", level), 2});
    }
    stages.push_back({"the flat backdrop of the lowest quality",
                      "pref LastQualityBenchmark 0\nprogress 100\nlevel 0 8\nuntil StartAnimationEnded", 2});
    std::set<std::string> seen;
    Watch(stages, [&](const Stage& stage, int frame, Vec2 picture, bool judging) {
        if (!judging) return;
        const float margin = picture.y / 50;
        for (const auto& [what, rect] : PropsOnScreen()) {
            if (!Overlap(rect, {{0, 0}, picture})) continue;
            seen.insert(what);
            EXPECT_TRUE(rect.min.x >= margin && rect.min.y >= margin && rect.max.x <= picture.x - margin &&
                        rect.max.y <= picture.y - margin)
                << stage.where << " at frame " << frame << ": " << what << " " << Describe(rect) << " in "
                << Describe({{0, 0}, picture}) << ", " << margin << " from its edges";
        }
    });
    EXPECT_FALSE(BackdropProps().empty());
    for (const auto& [picture, props] : BackdropProps()) {
        for (const baker::Prop& prop : props) {
            EXPECT_TRUE(seen.contains(picture + "#" + prop.id)) << picture << "#" << prop.id << " was never in sight";
        }
    }
}

TEST_P(LayoutTest, ThePauseCoversALessonsCaptionAndGivesItBackAfterwards) {
    Play("pref LastQualityBenchmark 1\nprogress 0\nwait 1\nlevel 0 0\nuntil LevelLoaded\nawait buttons Next\nwait 1");
    const auto caption = [] {
        for (const Ref<Label>& label : VisibleLabels()) {
            if (label->Object()->Path().find("Lesson/Panel") != std::string::npos) return label;
        }
        return Ref<Label>();
    };
    ASSERT_TRUE(caption()) << "the lesson speaks";
    // Some steps of the lessons leave the pause to the player.
    Scenes::Find("Screen/Hud/Pause")->Get<Button>()->interactable = true;
    Play("key escape\nawait dialogs SettingsPopoverLandscape\nwait 1");
    EXPECT_FALSE(caption()) << caption()->text;
    Play("key escape\nawait no dialogs\nwait 1");
    EXPECT_TRUE(caption());
}

/// The first object of that name in the branch, active or not.
Ref<SceneObject> FindBelow(const SceneObject& branch, std::string_view name) {
    for (const Ref<SceneObject>& child : branch.Children()) {
        if (child->Name() == name) return child;
        if (const Ref<SceneObject> found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

TEST_P(LayoutTest, EveryDialogKeepsItsCloseButtonOffItsRibbonAndOnTheScreenAndNoClockAlone) {
    Play("pref LastQualityBenchmark 1\nprogress 12\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded");
    int closes = 0;
    for (const std::string& name : Assets::List("templates/Popovers", ".json")) {
        const Ref<Popover> dialog = Popover::InstantiatePopover(name, "Popovers");
        dialog->Object()->SetActive(true);
        RunFrames(2);
        const Ref<SceneObject> close = FindBelow(*dialog->Object(), "Close");
        const Ref<SceneObject> ribbon = FindBelow(*dialog->Object(), "Ribbon");
        if (close && close->Get<glint::Widget>() && close->IsActive()) {
            ++closes;
            const Rect button = OnScreen(*close->Get<glint::Widget>());
            EXPECT_TRUE(Overlap(button, {{0, 0}, Camera::Main()->PixelSize()})) << name;
            if (ribbon && ribbon->Get<glint::Widget>()) {
                const Rect band = OnScreen(*ribbon->Get<glint::Widget>());
                EXPECT_FALSE(Overlap(button, band)) << name << ": " << Describe(button) << " on " << Describe(band);
            }
            // The coins shown with a dialog that sells for them stand apart from its close button.
            const Ref<SceneObject> purse = FindBelow(*dialog->Object(), "Purse");
            if (purse && purse->IsActive() && purse->Get<glint::Widget>()) {
                constexpr float GAP = 8;
                const Rect coins = OnScreen(*purse->Get<glint::Widget>());
                EXPECT_FALSE(Overlap({button.min - GAP, button.max + GAP}, coins))
                    << name << ": " << Describe(button) << " beside " << Describe(coins);
            }
        }
        // A title is one line across its ribbon, shrunk if it must be.
        if (ribbon && ribbon->IsActive()) {
            if (const Ref<SceneObject> title = FindBelow(*ribbon, "Title"); title && title->Get<Label>()) {
                const Ref<Label> words = title->Get<Label>();
                if (!words->text.empty()) {
                    EXPECT_EQ(words->Layout().lineCount, 1) << name << ": " << words->text;
                }
            }
        }
        // A clock stands for a time beside it.
        const Ref<SceneObject> clock = FindBelow(*dialog->Object(), "Clock"),
                               countdown = FindBelow(*dialog->Object(), "Countdown");
        if (clock && countdown) {
            EXPECT_EQ(clock->IsActive(), countdown->IsActive()) << name;
        }
        Destroy(dialog->Object());
        RunFrames(1);
    }
    EXPECT_GT(closes, 5);
}

TEST_P(LayoutTest, EveryDialogsRibbonAndTitleAreAsLargeAsTheOthers) {
    Play("pref LastQualityBenchmark 1\nprogress 12\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded");
    struct Measure {
        std::string dialog;
        Vec2 ribbon;
        float title;
    };
    std::vector<Measure> measures;
    for (const std::string& name : Assets::List("templates/Popovers", ".json")) {
        const Ref<Popover> dialog = Popover::InstantiatePopover(name, "Popovers");
        dialog->Object()->SetActive(true);
        RunFrames(2);
        const Ref<SceneObject> ribbon = FindBelow(*dialog->Object(), "Ribbon");
        const Ref<SceneObject> title = ribbon ? FindBelow(*ribbon, "Title") : nullptr;
        // The level's dialogs bear its name on a ribbon of their own, and take no level here.
        if (ribbon && ribbon->IsActive() && title && title->Get<Label>() && !title->Get<Label>()->text.empty()) {
            const float size = static_cast<float>(title->Get<Label>()->SizeUsed());
            measures.push_back({name, OnScreen(*ribbon->Get<glint::Widget>()).Size(), size});
        }
        Destroy(dialog->Object());
        RunFrames(1);
    }
    ASSERT_GT(measures.size(), 10u);
    const auto median = [&](auto&& field) {
        std::vector<float> values;
        for (const Measure& measure : measures) values.push_back(field(measure));
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    };
    const float width = median([](const Measure& m) { return m.ribbon.x; });
    const float height = median([](const Measure& m) { return m.ribbon.y; });
    const float title = median([](const Measure& m) { return m.title; });
    // A long title may widen its ribbon, or at the last shrink a little.
    for (const Measure& measure : measures) {
        EXPECT_GE(measure.ribbon.x, width * 0.95f) << measure.dialog;
        EXPECT_NEAR(measure.ribbon.y, height, 1) << measure.dialog;
        EXPECT_GE(measure.title, title * 0.85f) << measure.dialog << " " << title;
    }
}

/// How many pixels of the picture a canvas unit of that widget takes.
float PixelsPerUnit(const glint::Widget& widget) { return OnScreen(widget).Size().x / widget.Size().x; }

/// A dialog's paper, its ribbon and its close button, wherever its template puts them.
struct DialogFrame {
    Ref<glint::Widget> paper, ribbon, close;
};

DialogFrame FrameOf(const SceneObject& dialog) {
    const Ref<SceneObject> paper = FindBelow(dialog, "Paper") ? FindBelow(dialog, "Paper") : FindBelow(dialog, "Panel");
    const Ref<SceneObject> ribbon = FindBelow(dialog, "Ribbon"), close = FindBelow(dialog, "Close");
    const auto widget = [](const Ref<SceneObject>& object) {
        return object && object->IsActive() ? object->Get<glint::Widget>() : nullptr;
    };
    return {widget(paper), widget(ribbon), widget(close)};
}

/// The close button's centre from its paper's top right corner, in canvas units.
Vec2 CloseFromCorner(const DialogFrame& frame) {
    const Rect paper = OnScreen(*frame.paper), button = OnScreen(*frame.close);
    return (button.Center() - paper.max) / PixelsPerUnit(*frame.paper);
}

TEST_P(LayoutTest, TheLivesDialogHasItsCloseButtonInTheCornerAndAPaperThatItsContentFills) {
    Play("pref LastQualityBenchmark 1\nprogress 12\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded");
    std::vector<std::pair<std::string, Vec2>> corners;
    for (const std::string& name : Assets::List("templates/Popovers", ".json")) {
        if (name == "LivesPopover") continue;
        const Ref<Popover> dialog = Popover::InstantiatePopover(name, "Popovers");
        dialog->Object()->SetActive(true);
        RunFrames(2);
        // A panel of no size only holds the dialog's parts: it is no paper to measure from.
        if (const DialogFrame frame = FrameOf(*dialog->Object());
            frame.paper && frame.close && frame.paper->Size().x > 0 && frame.paper->Size().y > 0) {
            corners.emplace_back(name, CloseFromCorner(frame));
        }
        Destroy(dialog->Object());
        RunFrames(1);
    }
    ASSERT_GT(corners.size(), 5u);
    std::vector<Vec2> offsets;
    for (const auto& corner : corners) offsets.push_back(corner.second);
    std::ranges::nth_element(offsets, offsets.begin() + offsets.size() / 2, {}, [](Vec2 v) { return v.x + v.y; });
    const Vec2 usual = offsets[offsets.size() / 2];
    // Every other dialog on a paper has its close button there too.
    for (const auto& [name, corner] : corners) {
        EXPECT_NEAR(corner.x, usual.x, 1) << name;
        EXPECT_NEAR(corner.y, usual.y, 1) << name;
    }

    // Its callers open it with no lives left; the playtest tool opens it with all of them.
    for (const int lives : {0, 5}) {
        SCOPED_TRACE(fmt::format("{} lives", lives));
        LivesSystem::Instance()->SetLives(lives);
        UIController::Instance->livesPopover()->ShowLivesPopUp(true, nullptr, nullptr);
        RunFrames(60);
        const Ref<SceneObject> dialog = UIController::Instance->livesPopover()->Object();
        const DialogFrame frame = FrameOf(*dialog);
        ASSERT_TRUE(frame.paper && frame.ribbon && frame.close);
        EXPECT_NEAR(CloseFromCorner(frame).x, usual.x, 1);
        EXPECT_NEAR(CloseFromCorner(frame).y, usual.y, 1);

        // Below the ribbon and inside the paper's frame, nothing is left bare for more than a sixth of its height.
        const Rect paper = OnScreen(*frame.paper);
        const float frameWidth = 48 * PixelsPerUnit(*frame.paper);
        std::vector<std::pair<float, float>> spans;
        // The paper itself, the trim along its top, its ribbon and its close button are not what it holds.
        const auto isFrame = [&](const SceneObject& object) {
            const Ref<SceneObject> sheet = frame.paper->Object();
            if (&object == sheet.Get() || (object.Parent() == sheet && object.Name().starts_with("Trim"))) return true;
            for (const Ref<glint::Widget>& part : {frame.ribbon, frame.close}) {
                if (object.Path().starts_with(part->Object()->Path())) return true;
            }
            return false;
        };
        for (const Ref<Image>& image : dialog->GetAllInChildren<Image>()) {
            if (image->IsLive() && image->color.a > 0 && image->Object() != dialog && !isFrame(*image->Object())) {
                const Rect rect = OnScreen(*image->GetWidget());
                spans.emplace_back(rect.min.y, rect.max.y);
            }
        }
        for (const Ref<Label>& label : VisibleLabels()) {
            if (!label->Object()->Path().starts_with(dialog->Path()) || isFrame(*label->Object())) continue;
            const Rect rect = LettersOnScreen(*label);
            spans.emplace_back(rect.min.y, rect.max.y);
        }
        ASSERT_GE(spans.size(), 2u);
        std::ranges::sort(spans, std::greater{}, &std::pair<float, float>::second);
        float bare = OnScreen(*frame.ribbon).min.y;
        for (const auto& [low, high] : spans) {
            EXPECT_LE(bare - high, paper.Size().y / 6) << "bare from " << bare << " down to " << high;
            bare = std::min(bare, low);
        }
        EXPECT_LE(bare - (paper.min.y + frameWidth), paper.Size().y / 6) << "bare from " << bare << " to the foot";
        UIController::Instance->livesPopover()->CloseLivesPopUp(false);
        Play("await no dialogs\nwait 1");
    }
}

TEST_P(LayoutTest, DecorationsBesideATitleKeepTheirGapInEveryLanguage) {
    Play("pref LastQualityBenchmark 1\nprogress 12\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded");
    // The titles that stand between two ornaments: the object that holds each, and the title's path below it.
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> titles = {
        {"SettingsPopoverLandscape", {{"Level", ""}}},
        {"LevelPopoverMap", {{"Ribbon", "Title"}}},
        {"LevelPopoverLandscape", {{"Ribbon", "Title"}, {"Ribbon", "Emblem"}}},
    };
    constexpr float GAP = 16;
    const std::string shown = Localization::Instance()->language();
    int measured = 0;
    for (const std::string& name : Assets::List("templates/Popovers", ".json")) {
        const Ref<Popover> dialog = Popover::InstantiatePopover(name, "Popovers");
        // As the lowest quality shows them, with no animation under way.
        if (const Ref<Animator> animator = dialog->Object()->Get<Animator>()) animator->SetEnabled(false);
        dialog->Object()->SetActive(true);
        RunFrames(2);
        std::vector<Ref<glint::Widget>> ornaments;
        for (const Ref<Image>& image : dialog->Object()->GetAllInChildren<Image>(Search::All)) {
            if (image->sprite && image->sprite->path == "UI/ornament") {
                image->Object()->SetActive(true);
                ornaments.push_back(image->GetWidget());
            }
        }
        ASSERT_EQ(!ornaments.empty(), titles.contains(name)) << name << " has ornaments beside a title of its own";
        for (const auto& [holder, path] : titles.contains(name) ? titles.at(name) : decltype(titles)::mapped_type{}) {
            const Ref<SceneObject> found = FindBelow(*dialog->Object(), holder);
            const Ref<SceneObject> title = found && !path.empty() ? found->Find(path) : found;
            ASSERT_TRUE(title && title->Get<Label>()) << name << ": " << holder << "/" << path;
            title->SetActive(true);
            const Ref<Label> label = title->Get<Label>();
            // A level's name in every form it takes, or the game's that stands in its place.
            const std::string own = label->text;
            for (const std::string& language : Localization::Instance()->KnownLanguages()) {
                ASSERT_TRUE(Localization::Instance()->SelectLanguage(language));
                std::vector<std::string> texts;
                for (const char* kind : {"level", "bonus"}) {
                    for (const int number : {2, 48, 105}) {
                        texts.push_back(fmt::format("{} {}", Localization::Instance()->Get(kind), number));
                    }
                }
                if (title->Name() == "Emblem") texts = {own};
                for (const std::string& text : texts) {
                    label->text = text;
                    LayOut(*dialog->Object());
                    const Rect letters = LettersOnScreen(*label);
                    const float gap = GAP * PixelsPerUnit(*label->GetWidget());
                    int before = 0, after = 0;
                    for (const Ref<glint::Widget>& ornament : ornaments) {
                        const Rect rect = OnScreen(*ornament);
                        const bool leftOfIt = rect.Center().x < letters.Center().x;
                        ++(leftOfIt ? before : after);
                        EXPECT_GE(leftOfIt ? letters.min.x - rect.max.x : rect.min.x - letters.max.x, gap)
                            << name << " in " << language << ": \"" << text << "\" " << Describe(letters) << " beside "
                            << Describe(rect);
                    }
                    EXPECT_EQ(before, after) << name << ": " << text;
                    ++measured;
                }
            }
            ASSERT_TRUE(Localization::Instance()->SelectLanguage(shown));
        }
        Destroy(dialog->Object());
        RunFrames(1);
    }
    EXPECT_GE(measured, 3 * 11 * 6 + 11);
}

TEST_P(LayoutTest, AMapLessonOverALevelDialogLeavesTheDialogUnshaded) {
    Play(
        "pref LastQualityBenchmark 1\nprogress 5\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded\n"
        "await buttons OpenLevel\nwait 1");
    const Ref<Image> shade = Scenes::Find("Tutorials/Dialog")->Get<Image>();
    Play("click OpenLevel\nawait dialogs LevelPopoverMap\nawait buttons Play\nwait 1");
    const Rect dialog = OnScreen(*Find("LevelPopoverMap/Panel"));
    EXPECT_TRUE(Overlap(OnScreen(*shade->GetWidget()), dialog));
    EXPECT_LT(shade->color.a * CanvasGroup::AlphaOf(*shade->Object()), 0.01f) << "the dialog is not greyed over";
}

/// Whether `inner` lies wholly inside `outer`.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// The wheel's buttons and timer stand on the stall's floor and leave every section's number in sight; the stall stands
/// on the screen.
void ExpectTheWheelsControlsOnTheStall(const SceneObject& dialog, std::string_view state) {
    const Rect stall = OnScreen(*FindBelow(dialog, "Stall")->Get<glint::Widget>());
    EXPECT_TRUE(Inside(stall, {{0, 0}, Camera::Main()->PixelSize()})) << state << ": the stall " << Describe(stall);
    std::vector<Rect> numbers;
    for (const Ref<Label>& label : dialog.GetAllInChildren<Label>()) {
        if (label->Object()->Name() == "Count" && label->Object()->Parent()->Name().starts_with("S")) {
            numbers.push_back(OnScreen(*label->GetWidget()));
        }
    }
    EXPECT_EQ(numbers.size(), 8u);
    int controls = 0;
    for (const char* name : {"Spin", "Timer", "BuySpin", "Video"}) {
        const Ref<SceneObject> control = FindBelow(dialog, name);
        if (!control || !control->IsActive()) continue;
        ++controls;
        const Rect rect = OnScreen(*control->Get<glint::Widget>());
        EXPECT_TRUE(Inside(rect, stall)) << state << ": " << name << " " << Describe(rect) << " leaves the stall "
                                         << Describe(stall);
        for (const Rect& number : numbers) {
            EXPECT_FALSE(Overlap(rect, number))
                << state << ": " << name << " " << Describe(rect) << " over " << Describe(number);
        }
    }
    EXPECT_GE(controls, 1) << state;
}

TEST_P(LayoutTest, TheWheelsTimerAndSpinButtonLeaveEverySectionsNumberInSight) {
    Play(
        "pref LastQualityBenchmark 1\nprogress 12\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded\n"
        "wait 2\nclick Wheel\nawait buttons Spin\nwait 3");
    ExpectTheWheelsControlsOnTheStall(*Scenes::Find("BrendlePopover"), "a free spin");
    // Right after the free spin, the countdown stands alone where the button to buy one will be.
    Play("click Spin\nwait 12");
    ExpectTheWheelsControlsOnTheStall(*Scenes::Find("BrendlePopover"), "the countdown alone");
    Play(
        "click Gold\nawait buttons Collect\nwait 2\nclick Collect\n"
        "wait 3\nclick Close\nawait no dialogs\nclick Wheel\nawait buttons BuySpin\nwait 2");
    const Ref<SceneObject> dialog = Scenes::Find("BrendlePopover");
    ASSERT_TRUE(dialog);
    ExpectTheWheelsControlsOnTheStall(*dialog, "a spin for sale");
    std::vector<Rect> below;
    for (const char* name : {"Timer", "BuySpin"})
        below.push_back(OnScreen(*FindBelow(*dialog, name)->Get<glint::Widget>()));
    int numbers = 0;
    for (const Ref<Label>& label : dialog->GetAllInChildren<Label>()) {
        if (label->Object()->Name() != "Count" || !label->Object()->Parent()->Name().starts_with("S")) continue;
        ++numbers;
        for (const Rect& rect : below) {
            EXPECT_FALSE(Overlap(OnScreen(*label->GetWidget()), rect))
                << label->text << " " << Describe(OnScreen(*label->GetWidget())) << " under " << Describe(rect);
        }
    }
    EXPECT_EQ(numbers, 8);
}

TEST_P(LayoutTest, TheCreaturesHintInTheLevelDialogLiesOverNoTextOfTheDialog) {
    Play(
        "pref LastQualityBenchmark 1\nprogress 6\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded\n"
        "wait 2\nclick Level 7\nawait buttons TakeFlurriks\nwait 1");
    const Ref<Label> hint = Scenes::Find("Tutorials/Dialog/Hint")->Get<Label>();
    ASSERT_TRUE(hint->IsLive());
    const Rect words = OnScreen(*hint->GetWidget());
    int texts = 0;
    for (const Ref<Label>& label : VisibleLabels()) {
        if (!label->Object()->Path().starts_with(Scenes::Find("LevelPopoverMap")->Path())) continue;
        ++texts;
        EXPECT_FALSE(Overlap(words, OnScreen(*label->GetWidget())))
            << label->text << " " << Describe(OnScreen(*label->GetWidget())) << " under the hint " << Describe(words);
    }
    EXPECT_GE(texts, 2);
    EXPECT_TRUE(Overlap(words, {{0, 0}, Camera::Main()->PixelSize()}));
}

/// A rectangle in a widget's own units, in pixels of the picture. Of a turned widget, the round picture that turns in
/// it (the rays behind a prize): the disc within the rectangle, whichever way it is turned.
Rect OnScreen(const glint::Widget& widget, const Rect& local) {
    const Vec2 a = widget.LocalToScreen(local.min), b = widget.LocalToScreen(local.max);
    const Vec2 c = widget.LocalToScreen({local.min.x, local.max.y});
    if (std::abs(a.x - c.x) > 0.5f) {
        const Vec2 centre = widget.LocalToScreen(local.Center());
        const float radius = glm::distance(a, c) / 2;
        return {centre - radius, centre + radius};
    }
    return {glm::min(a, b), glm::max(a, b)};
}

/// The ink of each glyph that a label draws.
std::vector<Rect> GlyphsOnScreen(const Label& label) {
    const Ref<glint::Widget> widget = label.GetWidget();
    std::vector<Rect> glyphs;
    for (const PlacedGlyph& glyph : label.Layout().glyphs) {
        const Rect ink = InkOf(glyph);
        if (ink.Width() > 0)
            glyphs.push_back(OnScreen(*widget, {widget->Area().min + ink.min, widget->Area().min + ink.max}));
    }
    return glyphs;
}

bool Contains(const Rect& outer, const Rect& inner) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
}

/// Every text of the dialog as it stands against every picture drawn with it: none lies over a text's letters but
/// what the text stands on, the surfaces beneath it that hold it whole (the paper, an inset, a backdrop) and those of
/// the objects that carry it (a button's face, a ribbon). On the birch paper the letters and the buttons also keep off
/// the curls in its inner corners.
void ExpectNoPictureOverItsTexts(const SceneObject& dialog, std::string_view state, std::string_view language) {
    const auto seen = [&](const Graphic& graphic) {
        return graphic.IsLive() && graphic.color.a * CanvasGroup::AlphaOf(*graphic.Object()) >= 0.05f;
    };
    std::vector<std::pair<Ref<Image>, int>> pictures;
    std::vector<std::pair<Ref<Label>, int>> labels;
    int order = 0;
    const std::function<void(const SceneObject&)> visit = [&](const SceneObject& object) {
        if (!object.IsActive()) return;
        ++order;
        if (const Ref<Image> image = object.Get<Image>(); image && seen(*image)) pictures.emplace_back(image, order);
        if (const Ref<Label> label = object.Get<Label>(); label && seen(*label) && !label->text.empty()) {
            labels.emplace_back(label, order);
        }
        for (const Ref<SceneObject>& child : object.Children()) visit(*child);
    };
    visit(dialog);
    // Where the curls of a birch paper lie, from each of its corners.
    constexpr float CURL_FROM = 52, CURL_TO = 76;
    std::vector<std::pair<Rect, int>> curls;
    for (const auto& [picture, drawn] : pictures) {
        if (!picture->sprite || picture->sprite->path != "UI/dialog") continue;
        const Rect area = picture->GetWidget()->Area();
        for (const Vec2& corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
            const Vec2 inwards = glm::sign(area.Center() - corner);
            const Vec2 near = corner + inwards * CURL_FROM, far = corner + inwards * CURL_TO;
            // Less a pixel, for what only touches it.
            const Rect curl = OnScreen(*picture->GetWidget(), {glm::min(near, far), glm::max(near, far)});
            curls.emplace_back(Rect{curl.min + 1.f, curl.max - 1.f}, drawn);
        }
    }
    const auto where = [&] { return fmt::format("{}, {}, in {}", dialog.Name(), state, language); };
    // A list's hints that more lies beyond its edge fade what scrolls under them.
    std::vector<std::string> hints;
    for (const Ref<ScrollView> list : dialog.GetAllInChildren<ScrollView>()) {
        for (const Ref<CanvasGroup>& hint : {list->lowerHint, list->upperHint}) {
            if (hint) hints.push_back(hint->Object()->Path());
        }
    }
    const auto hinted = [&](const SceneObject& object) {
        return std::ranges::any_of(hints, [&](const std::string& hint) {
            return object.Path() == hint || object.Path().starts_with(hint + "/");
        });
    };
    for (const auto& [label, written] : labels) {
        const std::vector<Rect> glyphs = GlyphsOnScreen(*label);
        if (glyphs.empty()) continue;
        Rect letters = glyphs.front();
        for (const Rect& glyph : glyphs) letters = {glm::min(letters.min, glyph.min), glm::max(letters.max, glyph.max)};
        const std::string path = label->Object()->Path();
        // What it is written on: the objects that carry it, and the surfaces beneath it that hold it whole.
        const auto carries = [&](const Image& picture, int drawn) {
            return &*picture.Object() == &*label->Object() || path.starts_with(picture.Object()->Path() + "/") ||
                   (drawn < written && Contains(OnScreen(*picture.GetWidget(), picture.DrawnArea()), letters));
        };
        for (const Rect& glyph : glyphs) {
            // Beneath the last of them that lies under this letter, nothing shows through.
            int ground = 0;
            for (const auto& [picture, drawn] : pictures) {
                if (drawn <= written && carries(*picture, drawn) &&
                    Contains(OnScreen(*picture->GetWidget(), picture->DrawnArea()), glyph)) {
                    ground = std::max(ground, drawn);
                }
            }
            for (const auto& [picture, drawn] : pictures) {
                if (drawn <= ground || carries(*picture, drawn) || hinted(*picture->Object())) continue;
                const Rect rect = OnScreen(*picture->GetWidget(), picture->DrawnArea());
                EXPECT_FALSE(Overlap(glyph, rect))
                    << where() << ": " << picture->Object()->Path() << " " << Describe(rect) << " lies "
                    << (drawn < written ? "under" : "over") << " \"" << label->text << "\" at " << Describe(glyph);
            }
        }
        // A list's lines pass its corners as it scrolls.
        const bool scrolls = std::ranges::any_of(
            dialog.GetAllInChildren<ScrollView>(),
            [&](const Ref<ScrollView>& list) { return path.starts_with(list->Object()->Path() + "/"); });
        for (const auto& [curl, drawn] : scrolls ? decltype(curls){} : curls) {
            EXPECT_FALSE(drawn < written &&
                         std::ranges::any_of(glyphs, [&](const Rect& g) { return Overlap(g, curl); }))
                << where() << ": \"" << label->text << "\" " << Describe(letters) << " on a curl " << Describe(curl);
        }
    }
    for (const Ref<Button>& button : dialog.GetAllInChildren<Button>()) {
        const Ref<Image> face = button->Object()->Get<Image>();
        // The close button stands in the paper's corner, over its curl.
        if (!face || !seen(*face) || !button->Answers() || button->Object()->Name() == "Close") continue;
        const Rect rect = OnScreen(*face->GetWidget(), face->DrawnArea());
        for (const auto& [curl, drawn] : curls) {
            EXPECT_FALSE(Overlap(rect, curl)) << where() << ": " << button->Object()->Path() << " " << Describe(rect)
                                              << " on a curl " << Describe(curl);
        }
    }
}

/// Sets the dialog's texts in each language in turn and checks them there.
void ExpectNoPictureOverItsTextsInAnyLanguage(SceneObject& dialog, std::string_view state) {
    const std::string shown = Localization::Instance()->language();
    for (const std::string& language : Localization::Instance()->KnownLanguages()) {
        ASSERT_TRUE(Localization::Instance()->SelectLanguage(language));
        for (const Ref<Localize>& localize : dialog.GetAllInChildren<Localize>(Search::All)) localize->Translate(true);
        LayOut(dialog);
        ExpectNoPictureOverItsTexts(dialog, state, language);
    }
    ASSERT_TRUE(Localization::Instance()->SelectLanguage(shown));
    for (const Ref<Localize>& localize : dialog.GetAllInChildren<Localize>(Search::All)) localize->Translate(true);
}

TEST_P(LayoutTest, NoPictureOfADialogLiesOverItsTextsInAnyStateOrLanguage) {
    Play("pref LastQualityBenchmark 1\nprogress 12\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded");
    int dialogs = 0;
    for (const std::string& name : Assets::List("templates/Popovers", ".json")) {
        if (name == "LivesPopover") continue;
        const Ref<Popover> dialog = Popover::InstantiatePopover(name, "Popovers");
        // As it stands once it has popped in.
        if (const Ref<Animator> animator = dialog->Object()->Get<Animator>()) animator->SetEnabled(false);
        dialog->Object()->SetActive(true);
        if (const Ref<CanvasGroup> group = dialog->Object()->Get<CanvasGroup>()) group->alpha = 1;
        RunFrames(2);
        ++dialogs;
        if (const Ref<RoadblockPopover> gate = dialog.As<RoadblockPopover>()) {
            // No flower, one grown and the next half way, all grown; and the wait over.
            for (const bool over : {false, true}) {
                gate->waitingButtonsParent->SetActive(!over);
                gate->finishedButtonsParent->SetActive(over);
                for (const float waited : {0.f, 0.5f, 1.f}) {
                    gate->SetProgress(waited);
                    RunFrames(1);
                    ExpectNoPictureOverItsTextsInAnyLanguage(*dialog->Object(),
                                                             fmt::format("{} waited{}", waited, over ? ", over" : ""));
                }
            }
        } else {
            ExpectNoPictureOverItsTextsInAnyLanguage(*dialog->Object(), "as it opens");
        }
        Destroy(dialog->Object());
        RunFrames(1);
    }
    EXPECT_GT(dialogs, 15);
    // The lives dialog shapes itself as it opens, for no lives and for all of them.
    for (const int lives : {0, 5}) {
        LivesSystem::Instance()->SetLives(lives);
        UIController::Instance->livesPopover()->ShowLivesPopUp(true, nullptr, nullptr);
        RunFrames(60);
        ExpectNoPictureOverItsTextsInAnyLanguage(*UIController::Instance->livesPopover()->Object(),
                                                 fmt::format("{} lives", lives));
        UIController::Instance->livesPopover()->CloseLivesPopUp(false);
        Play("await no dialogs\nwait 1");
    }
}

/// What a branch draws: its pictures and the letters of its texts, in pixels of the picture; none if it draws nothing.
std::optional<Rect> DrawnOnScreen(const SceneObject& branch) {
    std::optional<Rect> drawn;
    const auto add = [&](const Rect& rect) {
        drawn = drawn ? Rect{glm::min(drawn->min, rect.min), glm::max(drawn->max, rect.max)} : rect;
    };
    for (const Ref<Image>& image : branch.GetAllInChildren<Image>()) {
        if (image->IsLive() && image->color.a > 0.05f) add(OnScreen(*image->GetWidget(), image->DrawnArea()));
    }
    for (const Ref<Label>& label : branch.GetAllInChildren<Label>()) {
        if (label->IsLive() && !label->text.empty()) std::ranges::for_each(GlyphsOnScreen(*label), add);
    }
    return drawn;
}

TEST_P(LayoutTest, TheLivesDialogsColumnClosesUpAndItsTextSaysWhatItsStateIs) {
    Play("pref LastQualityBenchmark 1\nprogress 12\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded");
    for (const int lives : {0, 5}) {
        SCOPED_TRACE(fmt::format("{} lives", lives));
        LivesSystem::Instance()->SetLives(lives);
        UIController::Instance->livesPopover()->ShowLivesPopUp(true, nullptr, nullptr);
        RunFrames(60);
        const Ref<SceneObject> column = UIController::Instance->livesPopover()->Object()->Child(0);
        // From the top down, what each part of the column draws; a part that draws nothing takes no room.
        std::vector<std::pair<std::string, Rect>> parts;
        for (const Ref<SceneObject>& part : column->Children()) {
            const Ref<LayoutElement> element = part->Get<LayoutElement>();
            if (!part->IsActive() || (element && element->ignoreLayout)) continue;
            const std::optional<Rect> drawn = DrawnOnScreen(*part);
            EXPECT_TRUE(drawn) << part->Name() << " stands in the column and shows nothing";
            if (drawn) parts.emplace_back(part->Name(), *drawn);
        }
        ASSERT_GE(parts.size(), 2u);
        const float unit = PixelsPerUnit(*column->Get<glint::Widget>());
        for (std::size_t below = 1; below < parts.size(); ++below) {
            const float gap = (parts[below - 1].second.min.y - parts[below].second.max.y) / unit;
            EXPECT_LE(gap, 36) << parts[below - 1].first << " and " << parts[below].first;
        }
        const Ref<Label> title = FindBelow(*column, "Title")->Get<Label>(),
                         body = FindBelow(*column, "Offer")->Get<Label>();
        EXPECT_NE(title->text, body->text);
        UIController::Instance->livesPopover()->CloseLivesPopUp(false);
        Play("await no dialogs\nwait 1");
    }
}

TEST_P(LayoutTest, TheLivesDialogOverALevelsDialogLinesUpWithIt) {
    Play(
        "pref LastQualityBenchmark 1\nprogress 12\nwait 1\nawait buttons Play\nclick Play\nuntil CoverAnimationEnded\n"
        "wait 2");
    // Lost just now, with the next a while off.
    LivesSystem::Instance()->SetLives(0);
    LivesSystem::Instance()->SetWaitTime(LivesSystem::TimeSeconds());
    Play("click Level 13\nawait dialogs LevelPopoverMap\nwait 1\nclick Play\nawait dialogs LivesPopover\nwait 2");
    const DialogFrame lives = FrameOf(*Scenes::Find("LivesPopover"));
    const Ref<SceneObject> level = Scenes::Find("LevelPopoverMap");
    ASSERT_TRUE(lives.paper && lives.close && level);
    const Rect paper = OnScreen(*lives.paper), sheet = OnScreen(*FindBelow(*level, "Panel")->Get<glint::Widget>());
    const Rect close = OnScreen(*lives.close), beneath = OnScreen(*FindBelow(*level, "Close")->Get<glint::Widget>());
    // One paper over the other, with the close button over the one beneath.
    EXPECT_NEAR(paper.min.x, sheet.min.x, 2) << Describe(paper) << " over " << Describe(sheet);
    EXPECT_NEAR(paper.max.x, sheet.max.x, 2) << Describe(paper) << " over " << Describe(sheet);
    EXPECT_NEAR(paper.max.y, sheet.max.y, 2) << Describe(paper) << " over " << Describe(sheet);
    EXPECT_LE(glm::distance(close.Center(), beneath.Center()), 2) << Describe(close) << " over " << Describe(beneath);
    // And its content fills the paper as it does on its own.
    ExpectNoPictureOverItsTexts(*Scenes::Find("LivesPopover"), "over the level's dialog", "the language shown");
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutTest, WINDOWS, PrintWindow);
INSTANTIATE_TEST_SUITE_P(
    Windows, FramingTest,
    ::testing::Values(Window{1024, 768, SystemLanguage::English}, Window{1280, 1024, SystemLanguage::German},
                      Window{1152, 800, SystemLanguage::English}, Window{1280, 800, SystemLanguage::French},
                      Window{1366, 768, SystemLanguage::English}, Window{1920, 1080, SystemLanguage::English}),
    PrintWindow);

}  // namespace
}  // namespace glint
