// The display tree, bounds, hit tests, pointer targets, bubbling, drag, cursor, snapshots.
#include <gtest/gtest.h>

#include "runtime/Stage.h"

using namespace rt;

namespace {

// Tests build a small tree of boxes on the stage, then either read bounds, hits and draw items
// straight from it or queue pointer input, which is delivered when runFrame is called. Listeners
// write to log, a member that starts empty in each test. Boxes are centred on their position, and
// the expected numbers rest on that: one placed at 100 and 40 wide covers 80 to 120.
struct DisplayInput : ::testing::Test {
    RecordingAudio audio;
    RecordingApp app;
    std::vector<std::string> log;
    void SetUp() override { resetRuntime(&audio, &app); }

    // Position is in the parent's coordinates, and with no parent given the box goes on the stage.
    // The parent keeps the child alive, so callers may ignore the result.
    std::shared_ptr<Clip> box(const std::string& n, double x, double y, double w, double h,
                              DisplayObject* parent = nullptr) {
        auto c = make<Clip>();
        c->name = n;
        c->x = x;
        c->y = y;
        c->looks.push_back(Look::rect(w, h, 0xffffffff));
        (parent ? parent : &stage())->addChild(c);
        return c;
    }
    void listen(DisplayObject& o, EventType t) {
        // The key is built from the fixture and the object's address, so listening twice on one
        // object for the same event gives an equal key and adds nothing. The handler keeps a
        // reference to the object, which must outlive any call to it.
        o.addEventListener(t, ListenerKey::tag(this, reinterpret_cast<std::uintptr_t>(&o)),
                           [this, &o](Event& e) {
                               log.push_back(std::string(eventName(e.type)) + " " + o.name +
                                             " target=" + (e.target ? e.target->name : ""));
                           });
    }
    void press(double x, double y) {
        // Queuing alone delivers nothing; the handlers run during the runFrame that follows.
        stage().queue({PointerInput::Kind::Down, x, y});
        stage().runFrame();
    }
};

TEST_F(DisplayInput, ChildrenByNameIndexAndStacking) {
    auto p = make<Clip>();
    auto a = make<Clip>(), b = make<Clip>(), c = make<Clip>();
    a->name = "a";
    b->name = "b";
    c->name = "Ab";
    p->addChild(a);
    p->addChild(b);
    // The order is now Ab, a, b. Moving Ab to index 2 makes it a, b, Ab, and adding a again makes
    // it b, Ab, a.
    p->addChildAt(c, 0);
    EXPECT_EQ(p->childByName("Ab"), c);
    EXPECT_EQ(p->childByName("ab"), nullptr);  // case-sensitive
    EXPECT_EQ(p->childIndex(a.get()), 1u);
    p->setChildIndex(c.get(), 2);
    EXPECT_EQ(p->children().back(), c);
    p->addChild(a);  // re-adding moves it to the top
    EXPECT_EQ(p->children().back(), a);
    p->removeChild(b.get());
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(p->numChildren(), 2u);
}

TEST_F(DisplayInput, BoundsAreUnionOfLooksAndChildrenInStageCoordinates) {
    auto p = box("p", 100, 100, 20, 20);
    p->scaleX = 2;
    // The child's offset and width are both scaled by its parent. It is only 10 high, inside the
    // parent's 20, so the vertical extent stays 90 to 110.
    box("k", 50, 0, 10, 10, p.get());
    Rect b = p->bounds();
    EXPECT_DOUBLE_EQ(b.x, 80);     // 100 - 10*2
    EXPECT_DOUBLE_EQ(b.right(), 210);  // 100 + (50 + 5) * 2
    EXPECT_DOUBLE_EQ(b.y, 90);
    EXPECT_DOUBLE_EQ(b.h, 20);
    auto empty = make<Clip>();
    stage().addChild(empty);
    // With no look and no children the bounds are marked empty, even though the clip has a
    // position.
    EXPECT_TRUE(empty->bounds().empty);
}

TEST_F(DisplayInput, MirroredScaleKeepsBoundsPositive) {
    auto p = box("p", 100, 100, 20, 10);
    p->scaleX = -1;
    Rect b = p->bounds();
    EXPECT_DOUBLE_EQ(b.x, 90);
    EXPECT_DOUBLE_EQ(b.w, 20);
}

TEST_F(DisplayInput, ScrollRectShowsOnlyItsWindow) {
    auto p = box("p", 0, 0, 0, 0);
    // Removes the zero-size look that box added, so only the child counts towards the bounds.
    p->looks.clear();
    // The window starts at 50, so its content shifts left by 50: the child's 0 to 200 becomes -50
    // to 150, which is then cut to 0 to 100.
    p->scrollRect = Rect::of(50, 0, 100, 100);
    box("k", 100, 50, 200, 20, p.get());  // spans 0..200 in p, shifted by -50
    Rect b = p->bounds();
    EXPECT_DOUBLE_EQ(b.x, 0);
    EXPECT_DOUBLE_EQ(b.right(), 100);
}

TEST_F(DisplayInput, HitTestsCompareBoxesAndIgnorePointerTaking) {
    struct Case {
        double bx, by;
        bool overlap;
    };
    auto a = box("a", 100, 100, 40, 40);
    // Hit tests compare geometry only, so closing the box to the pointer must not change the
    // results.
    a->mouseEnabled = false;
    // Each box reaches 20 from its centre, so two overlap while their centres are less than 40
    // apart on both axes: 30 and 39 do, 41 doesn't.
    for (Case c : {Case{130, 100, true}, Case{141, 100, false}, Case{100, 139, true},
                   Case{200, 200, false}}) {
        auto b = box("b", c.bx, c.by, 40, 40);
        EXPECT_EQ(a->hitTestObject(*b), c.overlap) << c.bx << "," << c.by;
        stage().removeChild(b.get());
    }
    // The box covers 80 to 120 both ways, so 119, 81 is just inside and 121 just outside.
    EXPECT_TRUE(a->hitTestPoint(119, 81));
    EXPECT_FALSE(a->hitTestPoint(121, 100));
}

TEST_F(DisplayInput, TargetIsInnermostObjectThatTakesThePointer) {
    auto outer = box("outer", 100, 100, 100, 100);
    auto inner = box("inner", 0, 0, 20, 20, outer.get());
    auto shape = box("shape", 30, 30, 20, 20, outer.get());
    shape->mouseEnabled = false;
    EXPECT_EQ(stage().targetAt({100, 100}), inner);
    EXPECT_EQ(stage().targetAt({130, 130}), outer);  // shape doesn't take it: its parent does
    outer->mouseChildren = false;
    EXPECT_EQ(stage().targetAt({100, 100}), outer);  // clip takes it, its children don't
    inner->visible = false;
    // Opens the children again, so being hidden is the only reason left for inner to be passed
    // over.
    outer->mouseChildren = true;
    EXPECT_EQ(stage().targetAt({100, 100}), outer);  // hidden objects take nothing
    // A point over no object gives the stage itself, not null.
    EXPECT_EQ(stage().targetAt({500, 400}).get(), &stage());
}

TEST_F(DisplayInput, ClipShowingNothingTakesNoPointer) {
    auto below = box("below", 100, 100, 50, 50);
    auto blank = make<Clip>();
    blank->name = "blank";
    blank->x = 100;
    blank->y = 100;
    // Added last, so it lies on top, but with no look it has nothing to be hit.
    stage().addChild(blank);
    EXPECT_EQ(stage().targetAt({100, 100}), below);
}

TEST_F(DisplayInput, HitAreaIsInvisibleButTappable) {
    auto c = make<Clip>();
    c->name = "hitfloor";
    c->looks.push_back(Look::hitArea(100, 50));
    c->x = 200;
    c->y = 200;
    stage().addChild(c);
    EXPECT_EQ(stage().targetAt({200, 200}), c);
    std::vector<DrawItem> items;
    collectDrawItems(stage(), items);
    EXPECT_TRUE(items.empty());
}

TEST_F(DisplayInput, EventsBubbleInnerFirstAndRepeatedRegistrationAddsNothing) {
    auto outer = box("outer", 100, 100, 100, 100);
    auto inner = box("inner", 0, 0, 20, 20, outer.get());
    listen(*outer, EventType::Down);
    listen(*outer, EventType::Down);
    listen(*inner, EventType::Down);
    press(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"down inner target=inner", "down outer target=inner"}));
}

TEST_F(DisplayInput, ClickNeedsDownAndUpOnTheSameObjectOverAndOutFollowThePointer) {
    auto a = box("a", 100, 100, 50, 50);
    auto b = box("b", 300, 100, 50, 50);
    for (auto* o : {a.get(), b.get()})
        for (EventType t : {EventType::Click, EventType::Over, EventType::Out, EventType::Up})
            listen(*o, t);
    stage().queue({PointerInput::Kind::Down, 100, 100});
    stage().queue({PointerInput::Kind::Up, 100, 100});
    stage().queue({PointerInput::Kind::Down, 100, 100});
    stage().queue({PointerInput::Kind::Move, 300, 100});
    stage().queue({PointerInput::Kind::Up, 300, 100});
    stage().runFrame();
    // A press with no earlier move still gives "over" first. The second press lands on a but is
    // released on b, so b gets "up" and neither gets a click. Down has no listener here and so
    // isn't logged.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "over a target=a", "up a target=a", "click a target=a", "out a target=a",
                       "over b target=b", "up b target=b"}));
}

TEST_F(DisplayInput, ObjectRemovedInsideItsOwnHandlerStaysValidUntilItReturns) {
    std::string seen;
    {
        // The local pointer ends with the block, leaving the stage as the owner that the handler
        // then removes it from.
        auto a = box("a", 100, 100, 50, 50);
        a->addEventListener(EventType::Down, ListenerKey::tag(nullptr, 7), [&](Event& e) {
            e.currentTarget->removeFromParent();  // drops the last owner
            seen = e.currentTarget->name;         // still alive here
        });
    }
    press(100, 100);
    EXPECT_EQ(seen, "a");
    EXPECT_EQ(stage().numChildren(), 0u);
}

TEST_F(DisplayInput, DragKeepsObjectCentredOnPointer) {
    // The layer's offset makes stage and parent coordinates differ, so the drag has to convert
    // between them.
    auto layer = box("layer", 50, 20, 0, 0);
    auto d = box("d", -700, 0, 40, 40, layer.get());
    stage().queue({PointerInput::Kind::Move, 200, 200});
    stage().runFrame();
    stage().startDrag(*d);
    // Starting the drag moves the object at once, with no frame run: pointer 200 less the layer's
    // 50 is 150.
    EXPECT_DOUBLE_EQ(d->x, 150);
    stage().queue({PointerInput::Kind::Move, 300, 250});
    stage().runFrame();
    EXPECT_EQ(d->bounds().centre().x, 300);
    EXPECT_EQ(d->bounds().centre().y, 250);
    stage().stopDrag();
    stage().queue({PointerInput::Kind::Move, 10, 10});
    stage().runFrame();
    // Still at the last dragged place, since moves after stopDrag no longer reach it.
    EXPECT_EQ(d->bounds().centre().x, 300);
}

TEST_F(DisplayInput, HandCursorOverButtonsAndSystemCursorState) {
    auto b = box("btn", 100, 100, 80, 80);
    b->buttonMode = true;
    stage().queue({PointerInput::Kind::Move, 100, 100});
    stage().runFrame();
    EXPECT_TRUE(stage().handCursorShown());
    stage().queue({PointerInput::Kind::Move, 400, 400});
    stage().runFrame();
    EXPECT_FALSE(stage().handCursorShown());
    // The hand cursor coming and going leaves this separate setting alone.
    EXPECT_TRUE(stage().systemCursorVisible);
}

TEST_F(DisplayInput, TextFieldsHoldText) {
    auto t = make<TextField>(100, 30, 20);
    t->text = "04:00";
    // The text was set after construction, so the look has to reflect the field's present value.
    ASSERT_EQ(t->currentLooks().size(), 1u);
    EXPECT_EQ(t->currentLooks()[0].text, "04:00");
    EXPECT_EQ(t->currentLooks()[0].kind, Look::Kind::Text);
}

TEST_F(DisplayInput, SnapshotCopiesSubtreeLookAndDoesNotChangeLater) {
    auto p = box("p", 100, 100, 40, 40);
    auto k = box("k", 10, 0, 10, 10, p.get());
    // Taken before the changes below: hiding k would otherwise drop its item, and moving p would
    // shift both. The items stay at 100 and 100 + 10 = 110.
    auto snap = std::make_shared<Snapshot>(*p);
    k->visible = false;
    p->x = 500;
    stage().addChild(snap);
    std::vector<DrawItem> items;
    collectDrawItems(*snap, items);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_DOUBLE_EQ(items[0].world.tx, 100);
    EXPECT_DOUBLE_EQ(items[1].world.tx, 110);
}

TEST_F(DisplayInput, GlowIsDataCarriedToDrawItems) {
    auto p = box("p", 100, 100, 40, 40);
    GlowFilter g;
    g.colour = 0x00ff00ff;
    g.blurX = g.blurY = 10;
    g.strength = 3;
    g.quality = 3;
    // Set on the parent only, yet the child's draw item must carry the glow too.
    p->filters = {g};
    box("k", 0, 0, 10, 10, p.get());
    std::vector<DrawItem> items;
    collectDrawItems(stage(), items);
    ASSERT_EQ(items.size(), 2u);
    for (auto& i : items) {
        ASSERT_TRUE(i.glow);
        EXPECT_EQ(i.glow->colour, 0x00ff00ffu);
    }
    p->filters.clear();
    items.clear();
    collectDrawItems(stage(), items);
    EXPECT_FALSE(items[0].glow);
}

}  // namespace

namespace {
TEST_F(DisplayInput, ObjectsThatTakeNoPointerAreTransparentToIt) {
    auto below = box("below", 100, 100, 60, 60);
    auto cursor = box("bighand", 100, 100, 80, 80);
    cursor->mouseEnabled = false;
    cursor->mouseChildren = false;
    EXPECT_EQ(stage().targetAt({100, 100}), below);
    // A parent closed to the pointer but whose children take it still lets them be targets.
    auto layer = box("layer", 300, 300, 100, 100);
    layer->mouseEnabled = false;
    auto kid = box("kid", 0, 0, 20, 20, layer.get());
    EXPECT_EQ(stage().targetAt({300, 300}), kid);
    // The layer covers this point but doesn't take the pointer, and the kid only reaches 310, so
    // the target falls through to the stage.
    EXPECT_EQ(stage().targetAt({340, 340}).get(), &stage());
}
}  // namespace
