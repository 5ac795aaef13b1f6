#include "examplemodel.h"

#include "datacore/dbappproject.h"
#include "datacore/undoaction.h"
#include "datacore/undogroup.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Examplemodel;

namespace {

// A target that notes the order in which actions reach it.
class TRecordingTarget : public TBasicDataObject {
public:
    explicit TRecordingTarget(std::vector<int>* log)
        : TBasicDataObject(Examplemodel::PartType, nullptr, 0, false), Log(log) {}
    void Undo(TUndoAction& action) override { Log->push_back(int(action.FIndex)); }
    std::vector<int>* Log;
};

// A project that holds an example object under it.
class TExampleProject : public TDBAppProject {
public:
    TExampleProject() : TDBAppProject(1)
    {
        Object = new TExampleObject;
        Object->SetParent(this);
    }
    TExampleObject* Object;
};

class Undo : public ::testing::Test {
protected:
    void SetUp() override { UseExampleFactory(); }
};

} // namespace

TEST_F(Undo, GroupUndoesItsActionsLastFirst)
{
    std::vector<int> log;
    TRecordingTarget target(&log);
    TUndoGroup group;
    for (int i = 1; i <= 3; ++i) {
        TUndoAction* action = group.AddAction();
        action->FKind = 5; // a kind nobody else handles
        action->FTarget = &target;
        action->FIndex = uint32_t(i);
    }
    group.Undo();
    EXPECT_EQ(log, std::vector<int>({3, 2, 1}));
}

TEST_F(Undo, InverseReversesTheActionsAndSwapsListKinds)
{
    TExampleObject object;
    object.Name.SetValue(QStringLiteral("now"));
    TExampleItem* item = object.Items->AddNewTyped();
    TUndoGroup group;
    group.FTag = 77;
    TUndoAction* values = group.AddAction();
    values->FKind = TUndoAction::akValues;
    values->FTarget = &object;
    values->FObject = new TExampleObject(true);
    TUndoAction* removed = group.AddAction();
    removed->FKind = TUndoAction::akItemRemoved;
    removed->FTarget = object.Items;
    removed->FObject = item;
    removed->FIndex = 4;

    std::unique_ptr<TUndoGroup> inverse(group.CreateInverse());
    EXPECT_EQ(inverse->FTag, 77u);
    ASSERT_EQ(inverse->GetCount(), 2u);
    EXPECT_EQ(inverse->GetAction(0)->FKind, TUndoAction::akItemAdded);
    EXPECT_EQ(inverse->GetAction(0)->FTarget, object.Items);
    EXPECT_EQ(inverse->GetAction(0)->FObject, item);
    EXPECT_EQ(inverse->GetAction(0)->FIndex, 4u);
    EXPECT_EQ(inverse->GetAction(1)->FKind, TUndoAction::akValues);
    EXPECT_EQ(inverse->GetAction(1)->FTarget, &object);
    auto* snapshot = static_cast<TExampleObject*>(inverse->GetAction(1)->FObject);
    EXPECT_EQ(snapshot->Name.GetValue(), QStringLiteral("now"));
    delete snapshot;
    delete values->FObject;
}

TEST_F(Undo, FreeOwnedObjectsFreesOnlyItemsTakenOut)
{
    TExampleObject object;
    TExampleItem* kept = object.Items->AddNewTyped();
    TExampleItem* out = object.Items->AddNewTyped();
    ASSERT_TRUE(object.Items->RemoveUndoable(out)); // no project: nothing recorded
    TExampleObject snapshot(true);
    TUndoGroup group;
    TUndoAction* a0 = group.AddAction();
    a0->FKind = TUndoAction::akValues;
    a0->FObject = &snapshot;
    TUndoAction* a1 = group.AddAction();
    a1->FKind = TUndoAction::akItemRemoved;
    a1->FObject = out;
    TUndoAction* a2 = group.AddAction();
    a2->FKind = TUndoAction::akItemAdded;
    a2->FObject = kept;
    const unsigned attached = object.Items->GetSubObjectCount();
    group.FreeOwnedObjects();
    EXPECT_EQ(a0->FObject, &snapshot);
    EXPECT_EQ(a1->FObject, nullptr);
    EXPECT_EQ(a2->FObject, kept);
    // The freed item was detached from its list first.
    EXPECT_EQ(object.Items->GetSubObjectCount(), attached - 1);
}

TEST_F(Undo, ValueSnapshotRestoresOwnValuesOnly)
{
    TExampleProject project;
    TExampleObject& object = *project.Object;
    object.SetId(5);
    object.Name.SetValue(QStringLiteral("before"));
    object.PartId.SetValue(3);
    object.Part->Label.SetValue(QStringLiteral("part before"));
    object.RecordUndoGroup(1);
    ASSERT_EQ(project.GetUndoCount(), 1u);

    object.Name.SetValue(QStringLiteral("after"));
    object.PartId.SetValue(9);
    object.Part->Label.SetValue(QStringLiteral("part after"));
    object.SetId(6);
    object.SetInserted(true);
    ASSERT_TRUE(project.UndoLast());
    EXPECT_EQ(object.Name.GetValue(), QStringLiteral("before"));
    EXPECT_EQ(object.PartId.GetValue(), 3u); // the link column too
    EXPECT_EQ(object.Part->Label.GetValue(), QStringLiteral("part after"));
    EXPECT_EQ(object.GetId(), 6u);
    EXPECT_TRUE(object.IsInserted());

    ASSERT_TRUE(project.RedoLast());
    EXPECT_EQ(object.Name.GetValue(), QStringLiteral("after"));
    EXPECT_EQ(object.PartId.GetValue(), 9u);
    ASSERT_TRUE(project.UndoLast());
    EXPECT_EQ(object.Name.GetValue(), QStringLiteral("before"));
}

TEST_F(Undo, ListInsertionsAndRemovalsUndoAndRedo)
{
    TExampleProject project;
    TExampleItems& items = *project.Object->Items;
    TExampleItem* first = items.AddNewTyped();
    TExampleItem* second = items.AddNewTyped();
    TExampleItem* third = items.AddNewTyped();

    ASSERT_TRUE(items.RemoveInUndoGroup(1, second));
    EXPECT_EQ(items.GetCount(), 2u);
    TExampleItem* added = items.AddNewTypedInUndoGroup(2);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(items.GetCount(), 3u);
    // A failed removal leaves no group behind.
    EXPECT_FALSE(items.RemoveInUndoGroup(3, second));
    EXPECT_EQ(project.GetUndoCount(), 2u);

    ASSERT_TRUE(project.UndoLast()); // the addition
    EXPECT_EQ(items.IndexOf(added), -1);
    ASSERT_TRUE(project.UndoLast()); // the removal
    EXPECT_EQ(items.IndexOf(second), 1);
    EXPECT_EQ(items.GetTypedItem(0), first);
    EXPECT_EQ(items.GetTypedItem(2), third);

    ASSERT_TRUE(project.RedoLast());
    EXPECT_EQ(items.IndexOf(second), -1);
    ASSERT_TRUE(project.RedoLast());
    EXPECT_EQ(items.IndexOf(added), 2);
    // A new edit ends the redo; the project then frees what its groups still hold.
    ASSERT_TRUE(items.RemoveInUndoGroup(4, first));
    EXPECT_EQ(project.GetRedoCount(), 0u);
}

TEST_F(Undo, NestedGroupsCloseOnceAndCancelDropsTheGroup)
{
    TExampleProject project;
    project.BeginUndoGroup(1);
    project.Object->RecordUndo();
    project.BeginUndoGroup(2);
    project.Object->RecordUndo();
    project.EndUndoGroup();
    EXPECT_EQ(project.GetUndoCount(), 0u);
    project.EndUndoGroup();
    EXPECT_EQ(project.GetUndoCount(), 1u);

    project.BeginUndoGroup(3);
    project.Object->RecordUndo();
    project.CancelUndoGroup();
    EXPECT_EQ(project.GetUndoCount(), 1u);
    EXPECT_EQ(project.NewUndoAction(), nullptr);

    // Outside a project nothing is recorded.
    TExampleObject loose;
    EXPECT_NO_THROW(loose.RecordUndoGroup(1));
}

// A snapshot of a type the factory does not make would be a step that restores nothing: the
// recording fails, the step it asked for stays without a target, and the group form drops its
// group. Without an open group no step is asked for, so nothing fails.
TEST_F(Undo, ASnapshotOfAnUnknownTypeRecordsNoStep)
{
    TExampleProject project;
    auto* stranger = new TBasicDataObject(Examplemodel::UnknownType, nullptr, 0, false);
    stranger->SetParent(&project);
    EXPECT_NO_THROW(stranger->RecordUndo());
    EXPECT_EQ(project.GetUndoCount(), 0u);

    project.BeginUndoGroup(1);
    project.Object->RecordUndo();
    EXPECT_THROW(stranger->RecordUndo(), EUnknownObjectType);
    project.EndUndoGroup();
    ASSERT_EQ(project.GetUndoCount(), 1u);
    ASSERT_TRUE(project.UndoLast()); // only the example object's step, which restores it
    ASSERT_TRUE(project.RedoLast());

    EXPECT_THROW(stranger->RecordUndoGroup(2), EUnknownObjectType);
    EXPECT_EQ(project.GetUndoCount(), 1u); // the redone group alone
    EXPECT_EQ(project.NewUndoAction(), nullptr); // no group left open
}
