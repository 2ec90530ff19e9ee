package puzzle.harness;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.atomic.AtomicLong;

/**
 * The Java threads that call natives: one daemon executor, "java-callbacks", for reactions and fired
 * calls, and fresh named threads on request. A failure inside a task (a native that is not bound, a
 * bad argument) is kept and handed to the next drain, so a test sees it.
 */
public final class JavaThreads {
    private static final ExecutorService callbacks = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "java-callbacks");
        t.setDaemon(true);
        return t;
    });
    private static final List<Thread> named = new ArrayList<>();
    private static final List<String> failures = new ArrayList<>();
    private static final AtomicLong posted = new AtomicLong();

    private JavaThreads() {}

    private static Runnable guarded(Runnable task) {
        return () -> {
            try {
                task.run();
            } catch (Throwable t) {
                Throwable cause = t.getCause() != null ? t.getCause() : t;
                synchronized (failures) {
                    failures.add(Thread.currentThread().getName() + ": " + cause);
                }
                System.err.println(
                    "[java] task failed on " + Thread.currentThread().getName() + ": " + cause);
            }
        };
    }

    /** How many tasks were ever posted: a drain that saw it unchanged left nothing queued behind it. */
    public static long posted() {
        return posted.get();
    }

    public static void post(Runnable task) {
        posted.incrementAndGet();
        callbacks.execute(guarded(task));
    }

    public static void onThread(String name, Runnable task) {
        Thread t = new Thread(guarded(task), name);
        t.setDaemon(true);
        synchronized (named) {
            named.add(t);
        }
        t.start();
    }

    /** Queues a call of a stand-in native on "java-callbacks"; args is a JSON array. */
    @SuppressWarnings("unchecked")
    public static void fire(String cls, String method, String args) {
        List<Object> list = (List<Object>) Json.parse(args);
        post(() -> Natives.invoke(cls, method, list));
    }

    /** The same on a fresh thread of the given name. */
    @SuppressWarnings("unchecked")
    public static void fireOn(String thread, String cls, String method, String args) {
        List<Object> list = (List<Object>) Json.parse(args);
        onThread(thread, () -> Natives.invoke(cls, method, list));
    }

    /**
     * Calls a stand-in native on a fresh thread of the given name, waits for it and returns its result
     * as JSON (null for a void native); a failure is thrown here.
     */
    @SuppressWarnings("unchecked")
    public static String callOn(String thread, String cls, String method, String args) throws Throwable {
        List<Object> list = (List<Object>) Json.parse(args);
        Object[] result = new Object[1];
        Throwable[] failure = new Throwable[1];
        Thread t = new Thread(() -> {
            try {
                result[0] = Natives.invoke(cls, method, list);
            } catch (Throwable e) {
                failure[0] = e;
            }
        }, thread);
        t.setDaemon(true);
        t.start();
        t.join();
        if (failure[0] != null) {
            throw failure[0];
        }
        return Json.write(result[0]);
    }

    /**
     * Waits until every queued task and named thread has finished, including tasks they queued in turn,
     * and returns the failures since the last drain as a JSON array of texts.
     */
    public static String drain() throws InterruptedException {
        while (true) {
            long before = posted.get();
            try {
                callbacks.submit(() -> {}).get();
            } catch (ExecutionException e) {
                throw new IllegalStateException(e);
            }
            List<Thread> threads;
            synchronized (named) {
                threads = new ArrayList<>(named);
                named.clear();
            }
            for (Thread t : threads) {
                t.join();
            }
            if (threads.isEmpty() && posted.get() == before) {
                break;
            }
        }
        synchronized (failures) {
            String json = Json.write(new ArrayList<Object>(failures));
            failures.clear();
            return json;
        }
    }

    /**
     * How many live Java threads carry the name, as a decimal text (native threads once detached are not).
     */
    public static String liveThreads(String name) {
        int n = 0;
        for (Thread t : Thread.getAllStackTraces().keySet()) {
            if (t.getName().equals(name) && t.isAlive()) {
                n++;
            }
        }
        return Integer.toString(n);
    }
}
